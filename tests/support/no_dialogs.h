#pragma once
// Dialog operations for tests that run item actions without a screen: every
// dialog is declined by never being shown.

#include <functional>
#include <string>

#include "core/model/dialog_funcs.h"

namespace tw::test {

class NoDialogs : public DialogFuncs {
 public:
  void showAddToPlaylist(std::function<void(const std::string&)>,
                         std::function<void(const std::string&)>, Tracks) override {}
  void confirm(std::string, std::function<Task<void>()>, std::function<void()>) override {}
  void closeActions() override {}
};

}  // namespace tw::test
