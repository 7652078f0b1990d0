#pragma once
// A plugin's Markdown description as GTK text: headings, emphasis, code,
// lists, quotes and links (opened through the URL opener, which takes only
// safe schemes). Raw HTML is shown as the text it is and pictures as their
// description: nothing is executed or fetched. "<br>" is a line break.

#include <gtkmm/textview.h>

#include <functional>
#include <string>

namespace tw::ui {

class MarkdownView : public Gtk::TextView {
 public:
  MarkdownView(const std::string& markdown, std::function<void(const std::string& url)> openUrl);

  // The text shown (for tests).
  std::string plainText() const;

 private:
  bool onClick(GdkEventButton* event);
  bool onKey(GdkEventKey* event);
  std::string linkAt(const Gtk::TextIter& at) const;

  std::function<void(const std::string&)> openUrl_;
};

}  // namespace tw::ui
