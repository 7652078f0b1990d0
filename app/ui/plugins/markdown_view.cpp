/*
 * Renders Markdown into the view's own text buffer. The text is cut to a size limit and parsed
 * with cmark. A Renderer then walks the tree once, appending text under a stack of named style
 * tags and a stack of per-link tags that carry the URL. Clicks and Enter look up that URL on the
 * tags at the pointer or cursor and pass it to the opener. Trailing newlines left by the last
 * block are then stripped.
 */
#include "ui/plugins/markdown_view.h"

#include <cmark.h>
#include <gdk/gdkkeysyms.h>

#include <vector>

namespace tw::ui {

namespace {

// A description above this many bytes is cut: its rendering would stall the
// window.
constexpr std::size_t kMaxMarkdownBytes = 512 * 1024;

// Adds its named tags to the buffer's tag table when it is built, so it is made once per buffer.
// insert() refers to these tags by name.
class Renderer {
 public:
  explicit Renderer(Glib::RefPtr<Gtk::TextBuffer> buffer) : buffer_(std::move(buffer)) {
    auto tags = buffer_->get_tag_table();
    auto make = [&](const char* name) {
      auto tag = Gtk::TextTag::create(name);
      tags->add(tag);
      return tag;
    };
    make("bold")->property_weight() = Pango::WEIGHT_BOLD;
    make("italic")->property_style() = Pango::STYLE_ITALIC;
    make("code")->property_family() = "monospace";
    make("h1")->property_scale() = 1.6;
    make("h2")->property_scale() = 1.35;
    make("h3")->property_scale() = 1.15;
    auto quote = make("quote");
    quote->property_left_margin() = 24;
    quote->property_style() = Pango::STYLE_ITALIC;
    make("link")->property_underline() = Pango::UNDERLINE_SINGLE;
  }

  // Visits every node in document order. Container nodes come once on entry and once on exit. Leaf
  // nodes such as text, code, breaks and rules come only on entry, which is why their cases ignore
  // `enter`.
  void render(cmark_node* root) {
    cmark_iter* iter = cmark_iter_new(root);
    for (cmark_event_type ev; (ev = cmark_iter_next(iter)) != CMARK_EVENT_DONE;) {
      cmark_node* node = cmark_iter_get_node(iter);
      bool enter = ev == CMARK_EVENT_ENTER;
      switch (cmark_node_get_type(node)) {
        case CMARK_NODE_HEADING:
          if (enter) {
            blockStart();
            int level = cmark_node_get_heading_level(node);
            // Levels 3 to 6 all share the h3 scale. Each heading also pushes bold, so the exit
            // pops twice.
            push(level <= 1 ? "h1" : level == 2 ? "h2" : "h3");
            push("bold");
          } else {
            pop();
            pop();
            insert("\n");
          }
          break;
        case CMARK_NODE_PARAGRAPH:
          if (enter) {
            // The first paragraph of a list item stays on the bullet's line. Later paragraphs
            // start a block of their own.
            if (!inTightItem(node)) blockStart();
          } else {
            insert("\n");
          }
          break;
        case CMARK_NODE_BLOCK_QUOTE:
          enter ? push("quote") : pop();
          break;
        case CMARK_NODE_ITEM:
          if (enter) {
            blockStart();
            cmark_node* list = cmark_node_parent(node);
            std::string bullet = "• ";
            if (cmark_node_get_list_type(list) == CMARK_ORDERED_LIST) {
              // The number is the list's start plus the count of earlier siblings. For example, in
              // a list starting at 3, the third item gets "5. ".
              int n = cmark_node_get_list_start(list);
              for (cmark_node* s = cmark_node_first_child(list); s && s != node;
                   s = cmark_node_next(s))
                ++n;
              bullet = std::to_string(n) + ". ";
            }
            // Two spaces per nesting level: a top-level item has no indent, and an item of a list
            // nested once has two spaces.
            insert(std::string(depth(node) * 2, ' ') + bullet);
          }
          break;
        case CMARK_NODE_CODE_BLOCK:
          blockStart();
          push("code");
          insert(literal(node));
          pop();
          break;
        case CMARK_NODE_HTML_BLOCK:
          blockStart();
          insert(literal(node));
          break;
        case CMARK_NODE_THEMATIC_BREAK:
          blockStart();
          // A rule is drawn as a line of text, since the buffer holds only characters.
          insert("――――――――――\n");
          break;
        case CMARK_NODE_TEXT:
        case CMARK_NODE_HTML_INLINE:
          insert(literal(node));
          break;
        case CMARK_NODE_CODE:
          push("code");
          insert(literal(node));
          pop();
          break;
        case CMARK_NODE_SOFTBREAK:
          insert(" ");
          break;
        case CMARK_NODE_LINEBREAK:
          insert("\n");
          break;
        case CMARK_NODE_EMPH:
          enter ? push("italic") : pop();
          break;
        case CMARK_NODE_STRONG:
          enter ? push("bold") : pop();
          break;
        case CMARK_NODE_LINK:
          if (enter) {
            const char* url = cmark_node_get_url(node);
            auto tag = buffer_->create_tag();
            // Each link gets an unnamed tag of its own that carries the URL. g_free releases the
            // copied string together with the tag.
            tag->set_data("tw-url", g_strdup(url ? url : ""), g_free);
            // These only hold references. Lookup later goes through the "tw-url" data, not through
            // this list.
            linkTags_.push_back(tag);
            push("link");
            // Only the innermost link tag is applied by insert(), so a link nested inside a link
            // opens the inner URL.
            active_.push_back(tag);
          } else {
            active_.pop_back();
            pop();
          }
          break;
        case CMARK_NODE_IMAGE:
          // Pictures are never fetched: their description stands for them.
          if (enter) {
            insert("[");
          } else {
            insert("]");
          }
          break;
        default:
          break;
      }
    }
    cmark_iter_free(iter);
  }

 private:
  static std::string literal(cmark_node* node) {
    const char* text = cmark_node_get_literal(node);
    return text ? text : "";
  }
  static int depth(cmark_node* node) {
    int d = 0;
    for (cmark_node* p = cmark_node_parent(node); p; p = cmark_node_parent(p))
      if (cmark_node_get_type(p) == CMARK_NODE_LIST) ++d;
    // Counts enclosing lists minus one. An item of a top-level list gives 0, and an item of a list
    // inside it gives 1.
    return d > 0 ? d - 1 : 0;
  }
  static bool inTightItem(cmark_node* paragraph) {
    cmark_node* item = cmark_node_parent(paragraph);
    return item && cmark_node_get_type(item) == CMARK_NODE_ITEM &&
           cmark_node_first_child(item) == paragraph;
  }
  // Makes a block start after one blank line. For example, "text" becomes "text\n" and then
  // "text\n\n". Nothing is added at the very start of the buffer.
  void blockStart() {
    if (buffer_->size() > 0) {
      auto end = buffer_->end();
      end.backward_char();
      if (end.get_char() != '\n') buffer_->insert(buffer_->end(), "\n");
      if (!lastWasBlank()) buffer_->insert(buffer_->end(), "\n");
    }
  }
  bool lastWasBlank() {
    // With fewer than two characters there is no room for a blank line, so none is added.
    if (buffer_->size() < 2) return true;
    auto end = buffer_->end();
    end.backward_chars(2);
    return end.get_char() == '\n';
  }
  void push(const char* tag) { names_.push_back(tag); }
  void pop() {
    if (!names_.empty()) names_.pop_back();
  }
  // The text takes every tag name on the stack in one insert. The link tag is then applied over
  // the same range, counted back in characters rather than bytes, because buffer iterators move by
  // characters.
  void insert(const std::string& text) {
    if (text.empty()) return;
    std::vector<Glib::ustring> names(names_.begin(), names_.end());
    auto at = buffer_->end();
    auto iter = buffer_->insert_with_tags_by_name(at, text, names);
    if (!active_.empty()) {
      auto start = iter;
      start.backward_chars(static_cast<int>(g_utf8_strlen(text.c_str(), -1)));
      buffer_->apply_tag(active_.back(), start, iter);
    }
  }

  Glib::RefPtr<Gtk::TextBuffer> buffer_;
  std::vector<std::string> names_;
  std::vector<Glib::RefPtr<Gtk::TextTag>> active_;
  std::vector<Glib::RefPtr<Gtk::TextTag>> linkTags_;
};

}  // namespace

MarkdownView::MarkdownView(const std::string& markdown,
                           std::function<void(const std::string& url)> openUrl)
    : openUrl_(std::move(openUrl)) {
  set_editable(false);
  set_cursor_visible(true);
  set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  set_left_margin(4);
  set_right_margin(4);
  std::string text = markdown.substr(0, kMaxMarkdownBytes);
  // Each "<br>" becomes a backslash before a newline, which CommonMark reads as a hard line break,
  // so "a<br>b" renders as two lines. The replacement holds no "<br>", so the loop ends.
  for (std::size_t at; (at = text.find("<br>")) != std::string::npos;) text.replace(at, 4, "\\\n");
  cmark_node* root = cmark_parse_document(text.data(), text.size(), CMARK_OPT_DEFAULT);
  Renderer(get_buffer()).render(root);
  cmark_node_free(root);
  // Trailing blank lines.
  auto buffer = get_buffer();
  // Strips every trailing newline left by blockStart and by the closing of paragraphs and
  // headings.
  while (buffer->size() > 0) {
    auto end = buffer->end();
    auto last = end;
    last.backward_char();
    if (last.get_char() != '\n') break;
    buffer->erase(last, end);
  }
  // Connected before the default handlers. Returning false leaves any click or key that is not on
  // a link to the view.
  signal_button_release_event().connect(sigc::mem_fun(*this, &MarkdownView::onClick), false);
  signal_key_press_event().connect(sigc::mem_fun(*this, &MarkdownView::onKey), false);
}

std::string MarkdownView::plainText() const {
  auto buffer = const_cast<MarkdownView*>(this)->get_buffer();
  // Passing false leaves out text hidden by tags, so this is the text actually on screen.
  return buffer->get_text(false);
}

std::string MarkdownView::linkAt(const Gtk::TextIter& at) const {
  // Returns the URL of the first tag at the position that carries one. Named style tags carry
  // none, so only link tags match. The result is empty when there is no link there.
  for (auto& tag : at.get_tags()) {
    auto* url = static_cast<const char*>(
        g_object_get_data(G_OBJECT(const_cast<GtkTextTag*>(tag->gobj())), "tw-url"));
    if (url) return url;
  }
  return "";
}

bool MarkdownView::onClick(GdkEventButton* event) {
  if (event->button != 1) return false;
  auto buffer = get_buffer();
  Gtk::TextIter start, end;
  // A release that ends a selection is left to the view, so selecting a link's text does not open
  // it.
  if (buffer->get_selection_bounds(start, end)) return false;
  int x = 0, y = 0;
  window_to_buffer_coords(Gtk::TEXT_WINDOW_WIDGET, static_cast<int>(event->x),
                          static_cast<int>(event->y), x, y);
  Gtk::TextIter at;
  get_iter_at_location(at, x, y);
  std::string url = linkAt(at);
  if (url.empty() || !openUrl_) return false;
  openUrl_(url);
  return true;
}

bool MarkdownView::onKey(GdkEventKey* event) {
  if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter) return false;
  auto buffer = get_buffer();
  // Because the cursor is visible, a keyboard user can move it onto a link and press Enter to open
  // it.
  std::string url = linkAt(buffer->get_iter_at_mark(buffer->get_insert()));
  if (url.empty() || !openUrl_) return false;
  openUrl_(url);
  return true;
}

}  // namespace tw::ui
