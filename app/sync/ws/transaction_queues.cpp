/*
 * Builds the message queues of the three modes. Each queue opens with a versioned START_SYNCING
 * and asks for one file list per extension in kSyncExtensions order. It also holds the priority
 * rules, the check on steps a partner hands over, and the conversion of the partner's lists into
 * REQUEST_FILE messages.
 */
#include "sync/ws/transaction_queues.h"

namespace tw {

namespace {
// Only START_SYNCING carries the protocol version.
Message versioned(std::string_view type) {
  Message m = Message::ofType(type);
  m.header["version"] = std::string(msg::kVersion);
  return m;
}

Message fileListRequest(std::string_view target) {
  Message m = Message::ofType(msg::GET_FILE_LIST);
  m.header["target"] = std::string(target);
  return m;
}

void addListRequests(std::deque<Message>& queue) {
  for (auto ext : kSyncExtensions) queue.push_back(fileListRequest(ext));
}
}  // namespace

std::deque<Message> downloadQueue() {
  // The queue has seven entries: start, three list requests, DIFF, DOWNLOAD_FILES and END_SYNCING.
  std::deque<Message> queue{versioned(msg::START_SYNCING)};
  addListRequests(queue);
  queue.push_back(Message::ofType(msg::DIFF));
  queue.push_back(Message::ofType(msg::DOWNLOAD_FILES));
  queue.push_back(Message::ofType(msg::END_SYNCING));
  return queue;
}

std::deque<Message> syncQueue() {
  std::deque<Message> queue{versioned(msg::START_SYNCING)};
  addListRequests(queue);
  queue.push_back(Message::ofType(msg::DIFF));
  queue.push_back(Message::ofType(msg::DOWNLOAD_FILES));

  // This queue has no END_SYNCING of its own. The second half, including END_SYNCING, travels as
  // the body of PASS_TRANSACTIONS. Every step packed here passes isPassableStep on the partner's
  // side.
  std::vector<Message> partnerSteps;
  for (auto ext : kSyncExtensions) partnerSteps.push_back(fileListRequest(ext));
  partnerSteps.push_back(Message::ofType(msg::DIFF));
  partnerSteps.push_back(Message::ofType(msg::DOWNLOAD_FILES));
  partnerSteps.push_back(Message::ofType(msg::END_SYNCING));
  Message pass = Message::ofType(msg::PASS_TRANSACTIONS);
  pass.body = messagesAsBytes(partnerSteps);
  queue.push_back(std::move(pass));
  return queue;
}

std::deque<Message> cleanQueue() {
  std::deque<Message> queue{versioned(msg::START_SYNCING)};
  // Clean sets the priority to "self" before any list is fetched.
  Message priority = Message::ofType(msg::SET_PRIORITY);
  priority.header["priority"] = "self";
  queue.push_back(std::move(priority));
  addListRequests(queue);
  queue.push_back(Message::ofType(msg::CLEAN_DIFF));
  queue.push_back(Message::ofType(msg::CLEAN_FILES));
  queue.push_back(Message::ofType(msg::END_SYNCING));
  return queue;
}

// The swap gives each side's policy from the other side's viewpoint. For example, "self" here
// means "partner" there.
std::string partnerView(std::string_view priority) {
  if (priority == "self") return "partner";
  if (priority == "partner") return "self";
  if (priority == "asIs") return "asIs";
  return "none";
}

std::string knownPriority(std::string_view priority) {
  if (priority == "self" || priority == "partner" || priority == "asIs")
    return std::string(priority);
  return "none";
}

// Only GET_FILE_LIST with an exact known extension, DIFF, DOWNLOAD_FILES and END_SYNCING pass.
// START_SYNCING, SET_PRIORITY, CLEAN_DIFF, CLEAN_FILES and malformed headers are refused.
bool isPassableStep(const Json& header) {
  if (!header.is_object()) return false;
  auto type = header.find("type");
  if (type == header.end() || !type->is_string()) return false;
  const auto& t = type->get_ref<const std::string&>();
  if (t == msg::GET_FILE_LIST) {
    auto target = header.find("target");
    if (target == header.end() || !target->is_string()) return false;
    for (auto ext : kSyncExtensions)
      if (target->get_ref<const std::string&>() == ext) return true;
    return false;
  }
  return t == msg::DIFF || t == msg::DOWNLOAD_FILES || t == msg::END_SYNCING;
}

// Lists are walked in .mp3, .m4a, .m3u order, and an extension missing from the map is skipped.
std::vector<Message> fileRequests(const std::map<std::string, FileInfoList, std::less<>>& lists) {
  std::vector<const FileInfo*> walked;
  for (auto ext : kSyncExtensions) {
    auto it = lists.find(ext);
    if (it == lists.end()) continue;
    for (const auto& f : it->second.files) walked.push_back(&f);
  }
  const std::size_t n = walked.size();
  std::vector<Message> inRunOrder;
  inRunOrder.reserve(n);
  // The k-th entry walked gets progress (n - k + 1)/n and goes to the front,
  // so the last one walked runs first.
  for (std::size_t k = n; k >= 1; --k) {
    // Example with n = 3, walked [a.mp3, b.m4a, c.m3u]: k=3 gives c.m3u 1/3, k=2 gives b.m4a 2/3,
    // k=1 gives a.mp3 3/3. With n = 0 the loop never runs, because the check comes before any
    // decrement.
    Message m = Message::ofType(msg::REQUEST_FILE);
    m.header["filename"] = walked[k - 1]->filename;
    m.header["progress"] = std::to_string(n - k + 1) + "/" + std::to_string(n);
    inRunOrder.push_back(std::move(m));
  }
  return inRunOrder;
}

}  // namespace tw
