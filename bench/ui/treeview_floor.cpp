// The least a GTK program can do to show a music library: one window with a
// fixed-height TreeView over a ListStore of title, artist, album and duration
// text, filled before the view gets it. scripts/bench-startup compares the
// player's start-up time and memory with this program's.
//   bench_treeview_floor --cache FILE --folder DIR
//       the rows of DIR's entry in a track-information cache, in file order
//   bench_treeview_floor --generate N
//       the rows of the generated benchmark folder of N tracks, without files
// Like the player it prints "list shown: N rows" at the first frame of the
// list, which is where start-up timings stop.

#include <gtkmm/application.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../library/generated_folder.h"

namespace {

struct Row {
  std::string title;
  std::string artist;
  std::string album;
  std::string duration;
};

std::string durationText(long long seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

// Picks one folder's entries out of the cache while parsing, so that the
// whole document never exists in memory (a folder holds thousands of them).
class FolderEntries : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit FolderEntries(std::string folder) : folder_(std::move(folder)) {}

  std::vector<Row> rows;
  bool folderFound = false;

  bool null() override { return value(""); }
  bool boolean(bool) override { return value(""); }
  bool number_integer(number_integer_t v) override { return seconds(v); }
  bool number_unsigned(number_unsigned_t v) override { return seconds(static_cast<long long>(v)); }
  bool number_float(number_float_t v, const string_t&) override {
    return seconds(static_cast<long long>(v));
  }
  bool string(string_t& v) override { return value(v); }
  bool binary(binary_t&) override { return true; }

  bool start_object(std::size_t) override {
    ++depth_;
    if (depth_ == 2 && inFolder()) folderFound = true;
    if (depth_ == 3 && inFolder()) {
      rows.emplace_back();
      // A track without a title shows its file name, as in the player.
      fileName_ = key_[2];
    }
    return true;
  }
  bool end_object() override {
    if (depth_ == 3 && inFolder() && rows.back().title.empty()) {
      std::string name = fileName_;
      if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
      rows.back().title = name;
    }
    if (depth_ < static_cast<int>(key_.size())) key_[depth_].clear();
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool key(string_t& k) override {
    if (depth_ < static_cast<int>(key_.size())) key_[depth_] = k;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& e) override {
    throw std::runtime_error("the cache is not valid JSON (at byte " + std::to_string(position) +
                             "): " + e.what());
  }

 private:
  // key_[1]: folder, key_[2]: file name, key_[3]: field.
  bool inFolder() const { return depth_ >= 2 && key_[1] == folder_; }

  bool value(const std::string& text) {
    if (depth_ != 3 || !inFolder()) return true;
    const std::string& field = key_[3];
    if (field == "title")
      rows.back().title = text;
    else if (field == "artist")
      rows.back().artist = text;
    else if (field == "album")
      rows.back().album = text;
    return true;
  }
  bool seconds(long long v) {
    if (depth_ == 3 && inFolder() && key_[3] == "duration") rows.back().duration = durationText(v);
    return true;
  }

  std::string folder_;
  int depth_ = 0;
  std::array<std::string, 4> key_;
  std::string fileName_;
};

std::vector<Row> rowsFromCache(const std::string& cachePath, const std::string& folder) {
  std::ifstream in(cachePath, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + cachePath);
  std::string text(std::istreambuf_iterator<char>(in), {});
  FolderEntries entries(folder);
  nlohmann::json::sax_parse(text, &entries);
  if (!entries.folderFound)
    throw std::runtime_error(cachePath + " holds no tracks object for the folder " + folder);
  if (entries.rows.empty()) throw std::runtime_error("the cache lists no tracks for " + folder);
  for (Row& row : entries.rows)
    if (row.duration.empty()) row.duration = durationText(0);
  return std::move(entries.rows);
}

std::vector<Row> generatedRows(int count) {
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    tw::bench::TrackPlan plan = tw::bench::planTrack(i);
    // Every generated track lasts three seconds.
    rows.push_back({plan.title, plan.artist, plan.album, durationText(3)});
  }
  return rows;
}

struct Columns : Gtk::TreeModelColumnRecord {
  Columns() {
    add(title);
    add(artist);
    add(album);
    add(duration);
  }
  Gtk::TreeModelColumn<Glib::ustring> title;
  Gtk::TreeModelColumn<Glib::ustring> artist;
  Gtk::TreeModelColumn<Glib::ustring> album;
  Gtk::TreeModelColumn<Glib::ustring> duration;
};

class FloorWindow : public Gtk::Window {
 public:
  explicit FloorWindow(const std::vector<Row>& rows) : rowCount_(rows.size()) {
    set_title("TreeView floor");
    set_default_size(1280, 720);

    store_ = Gtk::ListStore::create(columns_);
    for (const Row& r : rows) {
      auto row = *store_->append();
      row[columns_.title] = r.title;
      row[columns_.artist] = r.artist;
      row[columns_.album] = r.album;
      row[columns_.duration] = r.duration;
    }

    // Fixed-height mode needs every column at a fixed width.
    addColumn("Title", columns_.title, 480, true);
    addColumn("Artist", columns_.artist, 300, false);
    addColumn("Album", columns_.album, 300, false);
    addColumn("Time", columns_.duration, 80, false);
    tree_.set_fixed_height_mode(true);
    tree_.set_model(store_);

    tree_.signal_draw().connect(
        [this](const Cairo::RefPtr<Cairo::Context>&) {
          if (!shown_ && rowCount_ > 0) {
            shown_ = true;
            std::printf("list shown: %zu rows\n", rowCount_);
            std::fflush(stdout);
          }
          return false;
        },
        true);

    scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    scroller_.add(tree_);
    add(scroller_);
    show_all();
  }

 private:
  void addColumn(const char* title, Gtk::TreeModelColumn<Glib::ustring>& column, int width,
                 bool expand) {
    auto* view = Gtk::make_managed<Gtk::TreeViewColumn>(title, column);
    view->set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
    view->set_fixed_width(width);
    view->set_expand(expand);
    tree_.append_column(*view);
  }

  Columns columns_;
  Glib::RefPtr<Gtk::ListStore> store_;
  Gtk::ScrolledWindow scroller_;
  Gtk::TreeView tree_;
  std::size_t rowCount_ = 0;
  bool shown_ = false;
};

constexpr const char* kUsage =
    "usage: bench_treeview_floor --cache FILE --folder DIR | --generate N\n"
    "  --cache FILE --folder DIR  the rows of DIR's entry in the track cache FILE\n"
    "  --generate N               the rows of the generated folder of N tracks\n";

int parseCount(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0)
    throw std::invalid_argument("--generate needs a positive whole number, not \"" +
                                std::string(text) + "\"");
  return value;
}

std::vector<Row> rowsFromArguments(int argc, char** argv) {
  std::string cache, folder;
  int generate = 0;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
    std::string value = argv[++i];
    if (arg == "--cache")
      cache = value;
    else if (arg == "--folder")
      folder = value;
    else if (arg == "--generate")
      generate = parseCount(value);
    else
      throw std::invalid_argument("unknown option " + std::string(arg));
  }
  if (generate > 0 && cache.empty() && folder.empty()) return generatedRows(generate);
  if (generate == 0 && !cache.empty() && !folder.empty()) return rowsFromCache(cache, folder);
  throw std::invalid_argument("give either --cache and --folder, or --generate");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Row> rows;
  try {
    rows = rowsFromArguments(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_treeview_floor: %s\n%s", e.what(), kUsage);
    return 2;
  }
  // The arguments are ours: the application sees none of them.
  auto app = Gtk::Application::create("org.tunewright.bench.floor", Gio::APPLICATION_NON_UNIQUE);
  FloorWindow window(rows);
  rows = {};
  return app->run(window);
}
