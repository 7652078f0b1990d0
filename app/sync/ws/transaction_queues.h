#pragma once
// The transaction queues of the three modes and the small rules around them:
// which playlist policy the partner is told, which steps a partner may hand
// over, and the file requests built from the partner's lists.

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sync/wire/file_info.h"
#include "sync/wire/message.h"

namespace tw {

// The extensions in the order every step walks them.
inline constexpr std::string_view kSyncExtensions[] = {".mp3", ".m4a", ".m3u"};

// sync: download what is missing here, then hand the partner the same steps.
std::deque<Message> syncQueue();
// download: what is missing here, from the partner.
std::deque<Message> downloadQueue();
// clean: delete what the partner does not have.
std::deque<Message> cleanQueue();

// The policy as the partner must read it: "self" <-> "partner", "asIs" stays,
// anything else becomes "none".
std::string partnerView(std::string_view priority);
// "none", "self", "partner" or "asIs"; anything else reads as "none".
std::string knownPriority(std::string_view priority);

// The steps a partner may hand over with PASS_TRANSACTIONS: those of the
// second half of a sync. Deleting, or anything else, is only ever started by
// this device's own user.
bool isPassableStep(const Json& header);

// One REQUEST_FILE per entry of the lists, in the order they run: playlists
// first (the last listed first), then M4A, then MP3 files; progress 1/n to n/n.
std::vector<Message> fileRequests(const std::map<std::string, FileInfoList, std::less<>>& lists);

}  // namespace tw
