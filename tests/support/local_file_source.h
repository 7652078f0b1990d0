/*
 * Implements Source for tests with tracks that are local files. playbackInputAsync turns a track's
 * file path into a file playback input. onDurationLearnt and triggerEventAsync append to public
 * vectors that tests read after driving the controller, and seekAsync answers with
 * answerSeekItself. Every navigation, search, tab and action member returns an empty or fixed
 * value.
 */
#pragma once
// The smallest real source for playback tests: its tracks are local files,
// handed to the controller as the filesystem source does. It records the
// events the controller sends it and the durations it learns.

#include <string>
#include <vector>

#include "library/source.h"

namespace tw::test {

class LocalFileSource : public Source {
 public:
  explicit LocalFileSource(std::string id = "FsSource") : id_(std::move(id)) {}

  // Event names in arrival order; the Json payload is dropped.
  std::vector<std::string> events;
  std::vector<std::string> learntDurations;  // ids of the tracks
  // Returned by seekAsync for every position, which is ignored; false unless a test sets it.
  bool answerSeekItself = false;

  std::string sourceId() const override { return id_; }
  Task<PlaybackInput> playbackInputAsync(std::shared_ptr<MusicItem> track) override {
    // A track without filepath() fails with a runtime_error naming its id.
    if (!track->filepath()) throw std::runtime_error("The track has no file: " + track->id());
    co_return PlaybackInput::file(*track->filepath());
  }
  void onDurationLearnt(std::shared_ptr<MusicItem> track) override {
    learntDurations.push_back(track->id());
  }
  Task<bool> seekAsync(std::int64_t) override { co_return answerSeekItself; }
  Task<void> triggerEventAsync(std::string name, Json) override {
    events.push_back(std::move(name));
    co_return;
  }

  // Not used by the controller.
  Task<void> chooseSourceAsync() override { co_return; }
  Task<void> reloadAsync() override { co_return; }
  std::shared_ptr<PageDescr> currPage() const override { return nullptr; }
  // Returns stack_, which stays empty; a member is needed because the signature returns a
  // reference, and a temporary would dangle.
  const std::vector<std::shared_ptr<PageDescr>>& currPageStack() const override { return stack_; }
  std::vector<SourceTab> getTabs() const override { return {}; }
  int currTabIdx() const override { return 0; }
  Task<void> chooseTabAsync(int) override { co_return; }
  std::vector<std::string> getSearchTabs() const override { return {}; }
  int currSearchTabIdx() const override { return 0; }
  Task<void> chooseSearchTabAsync(int) override { co_return; }
  NavType navType() const override { return NavType::none; }
  bool isShowSearch() const override { return false; }
  bool isShowPreloader() const override { return false; }
  std::string errorText() const override { return ""; }
  Task<void> searchAsync(std::string) override { co_return; }
  Task<std::optional<std::vector<std::string>>> getSuggestionsAsync(std::string) override {
    co_return std::nullopt;
  }
  Task<void> chooseGroupAsync(std::shared_ptr<GroupItem>) override { co_return; }
  bool back() override { return true; }
  bool canBack() const override { return false; }
  Task<std::vector<ItemAction>> buildActionsAsync(IndexedItem, int) override { co_return {}; }
  Task<std::vector<ItemAction>> buildMultiActionsAsync(SelectionMap,
                                                       std::function<void()>) override {
    co_return {};
  }

 private:
  std::string id_;
  std::vector<std::shared_ptr<PageDescr>> stack_;
};

}  // namespace tw::test
