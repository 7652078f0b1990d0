/*
 * Declares the text tables and the functions that pick the one in use. A single key list macro
 * expands into one string member per key in Lang, into the (key, text) list of entries() and into
 * the name-to-member map behind text(), so a key added to TW_LANG_KEYS appears in all three at
 * once. Each language is a subclass whose constructor assigns the members and which supplies its
 * own plural rule. One instance per language lives for the whole process: chooseLang picks one at
 * start, setGlobalLang publishes it, and lang() hands it to the screens, which finish their texts
 * with fillPlaceholder and countOf.
 */
#pragma once
// User-visible texts of the screens, one table per language. Screens read the
// table in use (lang()) every time they are built, so switching it and
// redrawing shows the whole window in the new language.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

// Every key of the tables, in a fixed order. Prefixes:
// kb__ key-binding actions, eq__ equalizer presets, phrase__ long sentences,
// link__ addresses. Suffixes: __q questions; __genetive / __ablative are the
// grammatical forms Russian needs where the text is joined into a sentence;
// __one / __few are the forms a count takes besides the plain key's (see
// countOf).
#define TW_LANG_KEYS(X)                                              \
  X(langName)                                                        \
  X(langCode)                                                        \
  X(Settings)                                                        \
  X(Appearance)                                                      \
  X(Sync)                                                            \
  X(Plugins)                                                         \
  X(Filesystem)                                                      \
  X(Selected_folder)                                                 \
  X(Search)                                                          \
  X(Unknown_Title)                                                   \
  X(Unknown_artist)                                                  \
  X(Unknown_Album)                                                   \
  X(Add_to_queue)                                                    \
  X(Play_next)                                                       \
  X(Clear_queue)                                                     \
  X(To_artist)                                                       \
  X(Like)                                                            \
  X(Dislike)                                                         \
  X(Add_to_playlist)                                                 \
  X(Delete)                                                          \
  X(Delete_playlist)                                                 \
  X(Remove_from_playlist)                                            \
  X(Modify_playlist)                                                 \
  X(New_playlist)                                                    \
  X(Download)                                                        \
  X(phrase__file_exists)                                             \
  X(Overwrite_it)                                                    \
  X(Create_a_new_file_named)                                         \
  X(Delete__q)                                                       \
  X(Delete_this_song__q)                                             \
  X(Delete_these_songs__q)                                           \
  X(Name)                                                            \
  X(Queue_is_empty)                                                  \
  X(Queue)                                                           \
  X(Lyrics)                                                          \
  X(No_lyrics)                                                       \
  X(Loading_lyrics)                                                  \
  X(Select_the_music_folder)                                         \
  X(Grant_audio_permission)                                          \
  X(Grant)                                                           \
  X(Reload)                                                          \
  X(Ok)                                                              \
  X(Submit)                                                          \
  X(Save)                                                            \
  X(Save_palette)                                                    \
  X(Cancel)                                                          \
  X(Reset)                                                           \
  X(Choose)                                                          \
  X(Yes)                                                             \
  X(No)                                                              \
  X(Folder_with_music)                                               \
  X(Cache)                                                           \
  X(Language)                                                        \
  X(Key_bindings)                                                    \
  X(Volume)                                                          \
  X(Equalizer)                                                       \
  X(Equalizer_widget_errored)                                        \
  X(Copy)                                                            \
  X(Licenses)                                                        \
  X(For_developers)                                                  \
  X(phrase__clear_cache)                                             \
  X(Clear)                                                           \
  X(Cache_cleared)                                                   \
  X(phrase__cache_errored)                                           \
  X(phrase__no_music_in_folder)                                      \
  X(phrase__playlist_not_saved)                                      \
  X(phrase__file_name_not_in_playlist)                               \
  X(Action)                                                          \
  X(Keys)                                                            \
  X(Press_keys)                                                      \
  X(Conflicts_have_occurred)                                         \
  X(will_be_reset_when_you_press_save)                               \
  X(kb__toggle_playback)                                             \
  X(kb__play_prev)                                                   \
  X(kb__play_next)                                                   \
  X(kb__shuffle)                                                     \
  X(kb__toggle_repeat)                                               \
  X(kb__show_current_item_dialog)                                    \
  X(kb__choose)                                                      \
  X(kb__focus_up)                                                    \
  X(kb__focus_down)                                                  \
  X(kb__to_bottom)                                                   \
  X(kb__to_top)                                                      \
  X(kb__focus_left_pane)                                             \
  X(kb__focus_right_pane)                                            \
  X(kb__to_prev_tab)                                                 \
  X(kb__to_next_tab)                                                 \
  X(kb__back)                                                        \
  X(kb__show_item_dialog)                                            \
  X(kb__focus_search)                                                \
  X(kb__unfocus)                                                     \
  X(kb__prev_suggestion)                                             \
  X(kb__next_suggestion)                                             \
  X(Color_Palettes)                                                  \
  X(Colors)                                                          \
  X(Text)                                                            \
  X(Background)                                                      \
  X(Subtitle)                                                        \
  X(Primary)                                                         \
  X(Accent)                                                          \
  X(Dynamic_theme)                                                   \
  X(Off)                                                             \
  X(Only_on_the_playback_page)                                       \
  X(Everywhere)                                                      \
  X(Custom_Font)                                                     \
  X(Corners)                                                         \
  X(Supported_formats)                                               \
  X(Font)                                                            \
  X(Thumbnail_corners)                                               \
  X(Cover_corners)                                                   \
  X(Pick_color)                                                      \
  X(Wallpaper)                                                       \
  X(Font_files)                                                      \
  X(Image_files)                                                     \
  X(Opacity)                                                         \
  X(Only_for_wide_displays)                                          \
  X(Experimental)                                                    \
  X(Deactivate)                                                      \
  X(Activate)                                                        \
  X(Connecting)                                                      \
  X(Accept)                                                          \
  X(Pair)                                                            \
  X(Unpair)                                                          \
  X(Retry)                                                           \
  X(Preparation)                                                     \
  X(Synchronize)                                                     \
  X(Clean)                                                           \
  X(Error)                                                           \
  X(Errors)                                                          \
  X(No_network_connection)                                           \
  X(IP_address_not_found)                                            \
  X(Network_unreachable)                                             \
  X(Connect_to_the_network_and_press_Retry)                          \
  X(phrase__bad_activation)                                          \
  X(Unknown_error)                                                   \
  X(Mine)                                                            \
  X(Partner)                                                         \
  X(Partners)                                                        \
  X(Leave_as_is)                                                     \
  X(phrase__Playlist_conflict)                                       \
  X(Error_from_partner)                                              \
  X(Unable_to_access_path)                                           \
  X(Path_not_found)                                                  \
  X(File_system_error)                                               \
  X(Unable_to_read_directory)                                        \
  X(Undefind_error)                                                  \
  X(Sending_files)                                                   \
  X(Downloading_files)                                               \
  X(Cleaning_files)                                                  \
  X(About_modes)                                                     \
  X(File_sharing_with_a_partner)                                     \
  X(Downloading_file_from_partner)                                   \
  X(Removing_extra_files_that_the_partner_does_not_have)             \
  X(Remove_extra_files_that_the_partner_does_not_have__q)            \
  X(See)                                                             \
  X(phrase__mine)                                                    \
  X(phrase__partner)                                                 \
  X(phrase__as_is)                                                   \
  X(phrase__no_active_devices_to_pair_with)                          \
  X(Download_plugins)                                                \
  X(Network_error)                                                   \
  X(Install_from_zip_file)                                           \
  X(Install_from_the_server)                                         \
  X(Error_occurred_while_extracting_zip_archive)                     \
  X(Error_occurred_while_downloading_plugin)                         \
  X(Error_occurred_while_deleting_plugin)                            \
  X(phrase__Plugin_successfully_installed)                           \
  X(The_plugin_has_been_reloaded)                                    \
  X(My_plugins)                                                      \
  X(Home)                                                            \
  X(plugins__genetive)                                               \
  X(plugins__one)                                                    \
  X(plugins__few)                                                    \
  X(Add_url)                                                         \
  X(Url)                                                             \
  X(Title)                                                           \
  X(Long_title)                                                      \
  X(Description)                                                     \
  X(Version)                                                         \
  X(Minimum_app_version)                                             \
  X(Permissions)                                                     \
  X(Homepage)                                                        \
  X(Repository)                                                      \
  X(Author)                                                          \
  X(Published_at)                                                    \
  X(Unpacked_size)                                                   \
  X(Downloads__genetive)                                             \
  X(Nothing_downloading)                                             \
  X(Deleted_User)                                                    \
  X(Approved_by)                                                     \
  X(Update)                                                          \
  X(Open)                                                            \
  X(Sort_order)                                                      \
  X(Plugin_server)                                                   \
  X(Add_server)                                                      \
  X(Remove_server)                                                   \
  X(Plugin_loading)                                                  \
  X(Plugin_loaded)                                                   \
  X(Plugin_errored)                                                  \
  X(phrase__plugin_welcome)                                          \
  X(Warning)                                                         \
  X(phrase__disclaimer)                                              \
  X(phrase__disclaimer_terms_1)                                      \
  X(phrase__disclaimer_terms_2)                                      \
  X(phrase__disclaimer_end)                                          \
  X(Terms_of_Service__ablative)                                      \
  X(Privacy_Policy__ablative)                                        \
  X(link__Terms_of_Service)                                          \
  X(link__Privacy_Policy)                                            \
  X(Automatically_load_the_home_page_when_entering_the_plugins_page) \
  X(Automatic_check_for_plugin_updates)                              \
  X(Continue)                                                        \
  X(Back)                                                            \
  X(Sort)                                                            \
  X(Menu)                                                            \
  X(Up)                                                              \
  X(Right_panel)                                                     \
  X(Source_settings)                                                 \
  X(Tracks)                                                          \
  X(Playlists)                                                       \
  X(Artists)                                                         \
  X(Albums)                                                          \
  X(songs)                                                           \
  X(songs__one)                                                      \
  X(songs__few)                                                      \
  X(Favourites)                                                      \
  X(phrase__only_allowed)                                            \
  X(Duration)                                                        \
  X(Autoplay)                                                        \
  X(eq__Custom)                                                      \
  X(eq__Classical)                                                   \
  X(eq__Club)                                                        \
  X(eq__Dance)                                                       \
  X(eq__Enhanced_bass)                                               \
  X(eq__Enhanced_bass_and_tremble)                                   \
  X(eq__Enhanced_tremble)                                            \
  X(eq__Large_hall)                                                  \
  X(eq__Live)                                                        \
  X(eq__Party)                                                       \
  X(eq__Pop)                                                         \
  X(eq__Reggae)                                                      \
  X(eq__Rock)                                                        \
  X(eq__Ska)                                                         \
  X(eq__Soft)                                                        \
  X(eq__Soft_rock)                                                   \
  X(eq__Techno)                                                      \
  X(Clear_selection)                                                 \
  X(More_actions)                                                    \
  X(Failed_to_load_folder)                                           \
  X(Copy_log_to_clipboard)                                           \
  X(Copy_log_to_downloads)                                           \
  X(Watch_plugins_directories)                                       \
  X(phrase__app_reload_is_necessary)                                 \
  X(Disable_certificate_check)                                       \
  X(Config)                                                          \
  X(Log_of_last_500_lines)                                           \
  X(Build)                                                           \
  X(Close)

// One text per key. Only the language tables below fill it in.
struct Lang {
  // Virtual because tables are reached through Lang references and the global Lang pointer while
  // the objects are really EnLang or RuLang. The shown instances are function-local statics,
  // destroyed at program exit as their own type, so no table is destroyed through a Lang pointer
  // here; the virtual destructor keeps destruction correct for any owner that does so.
  virtual ~Lang() = default;

// Each expansion declares a std::string named exactly like the key, so every key must be a valid
// C++ identifier and must appear only once in the list; a duplicate is a redeclaration and fails
// to compile. Members start empty. A member that a language's constructor leaves unassigned shows
// as empty text on screen, and text() and entries() return it as an empty view.
#define TW_LANG_DECLARE_MEMBER(key) std::string key;
  // Members are declared in list order, which is also the order entries() returns them in, because
  // both expand the same macro. Adding a key therefore needs a line in TW_LANG_KEYS plus an
  // assignment in each language constructor. Removing a key breaks compilation wherever the member
  // is still named, and those errors point to every use. The struct holds one string per key, and
  // the shown code shares tables by reference rather than copying them.
  TW_LANG_KEYS(TW_LANG_DECLARE_MEMBER)
#undef TW_LANG_DECLARE_MEMBER

  // (key, text) for every key, in key order. The views point into this table.
  std::vector<std::pair<std::string_view, std::string_view>> entries() const;
  // The text of a key by name; an empty view when there is no such key.
  std::string_view text(std::string_view key) const;

  // The language's plural form for a count: English uses one and other,
  // Russian one (1, 21), few (2–4, 22–24) and many (5–20, 11–14, 25…).
  enum class Plural { one, few, other };
  // Pure virtual, which makes Lang abstract: only subclasses such as EnLang and RuLang can be
  // created. The result does nothing by itself. countOf uses it only to pick which of its three
  // strings follows the number, so for a language whose rule never returns few, countOf's few
  // argument goes unused. The count is unsigned, so a negative count cannot reach the rule.
  virtual Plural pluralOf(unsigned long long count) const = 0;
  // The count and the noun in the form it takes, e.g. "1 song", "5 songs".
  std::string countOf(unsigned long long count, const std::string& one, const std::string& few,
                      const std::string& other) const;

 protected:
  // Protected, so a Lang comes into being only as the base part of a subclass. With pluralOf pure
  // virtual, a bare Lang could not be created anyway; this also keeps the constructor out of the
  // public interface.
  Lang() = default;
  // Copy construction stays open to subclasses, whose implicit copy constructors call it to copy
  // every text member. Outside code can therefore copy a table only as its concrete type, e.g.
  // EnLang copy = enLang(), which keeps the matching pluralOf.
  Lang(const Lang&) = default;
  // Protected assignment forbids assigning one table to another through Lang references. Such an
  // assignment would copy every string but keep the receiver's pluralOf, leaving the texts and the
  // plural rule out of step. Between two objects of the same concrete type, assignment still works
  // member by member through the subclass's implicit operator.
  Lang& operator=(const Lang&) = default;
};

// The English table. enLang() returns its process-wide instance, and lang() returns that instance
// until setGlobalLang has been called. chooseLang picks it when the stored setting is "english" or
// any value it does not recognise, or when no setting is stored and the locale name does not start
// with "ru".
class EnLang : public Lang {
 public:
  // Gives the inherited members their English texts; any member it skips keeps the empty string it
  // was default-constructed with.
  EnLang();
  // Supplies the rule countOf consults while the English table is in use; each language's rule
  // stands alone, so changing it affects only this table's counts.
  Plural pluralOf(unsigned long long count) const override;
};

// The Russian table. chooseLang picks it when the stored setting equals "russian", the langName
// its constructor assigns, or when no setting is stored and the locale name starts with "ru", as
// in ru_RU.UTF-8.
class RuLang : public Lang {
 public:
  // Gives each member its Russian text, including the link members built from the plugin server
  // address. langName must stay "russian": setLang saves langName under the language setting, and
  // on the next start chooseLang compares the stored value with that literal, so any other name
  // would bring the user back to English.
  RuLang();
  // Counts ending in 11 to 14 give other. Otherwise a last digit of 1 gives one, 2 to 4 gives few,
  // and anything else gives other. For example, 1 and 21 give one, 3 and 24 give few, and 12, 112
  // and 25 give other.
  Plural pluralOf(unsigned long long count) const override;
};

// The process-wide instances of each table.
const EnLang& enLang();
// Each accessor builds its table on the first call in a function-local static. Construction
// therefore happens once even when threads race, and the returned reference stays valid until
// exit. That meets the lifetime setGlobalLang requires of its argument.
const RuLang& ruLang();

// The table in use; the English one until setGlobalLang is called. The table
// passed must outlive its use (the instances above always do).
const Lang& lang();
// Publishes the table with a release store that pairs with the acquire load in lang(), so a thread
// that sees the new pointer also sees every text the constructor wrote. Only the pointer is kept,
// never a copy of the table. Nothing is notified here: setLang wraps this call and then tells
// langSwitches(). Calling this function alone changes what lang() returns but does not rebuild
// screens that have already read their texts.
void setGlobalLang(const Lang& table);

// `text` with its first "{}" replaced by `value`; unchanged when it has none.
std::string fillPlaceholder(std::string_view text, std::string_view value);

// The table to start with, given the stored "language" setting (nullopt when
// it is missing) and the platform's locale name, which only matters when the
// setting is missing.
const Lang& chooseLang(const std::optional<std::string>& stored, std::string_view localeName);

// The locale name the platform gives for messages, e.g. "ru_RU.UTF-8": the
// first non-empty of LC_ALL, LC_MESSAGES and LANG, else "C".
std::string platformLocaleName();

}  // namespace tw
