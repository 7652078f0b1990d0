/*
 * The constructor fills the English texts of Lang, and pluralOf gives the English plural choice.
 * Each field is set by a plain assignment, so their order has no effect. The plugin server address
 * comes from the TW_PLUGIN_SERVER_URL build definition and is pasted into texts and links by
 * joining string literals. The #error stops any build that lacks it.
 */
#include "core/texts/lang.h"

#ifndef TW_PLUGIN_SERVER_URL
#error "TW_PLUGIN_SERVER_URL (the default plugin server's address) must be defined by the build"
#endif

namespace tw {

// The assignments run in the body, after Lang's own construction, so they replace whatever a field
// held before.
EnLang::EnLang() {
  langName = "english";
  langCode = "en";
  Settings = "Settings";
  Appearance = "Appearance";
  Sync = "Sync";
  Plugins = "Plugins";
  Filesystem = "Filesystem";
  Selected_folder = "Selected folder";
  Search = "Search";
  Unknown_Title = "Unknown Title";
  Unknown_artist = "Unknown artist";
  Unknown_Album = "Unknown Album";
  Add_to_queue = "Add to queue";
  Play_next = "Play next";
  Clear_queue = "Clear queue";
  To_artist = "To artist";
  Like = "Like";
  Dislike = "Dislike";
  Add_to_playlist = "Add to playlist";
  Delete = "Delete";
  Delete_playlist = "Delete playlist";
  Remove_from_playlist = "Remove from playlist";
  Modify_playlist = "Modify playlist";
  New_playlist = "New playlist";
  Download = "Download";
  // The {} marks where a value goes into the text. A translation keeps it once, or that value does
  // not appear.
  phrase__file_exists = "The file {} already exists";
  Overwrite_it = "Overwrite it";
  Create_a_new_file_named = "Create a new file named";
  Delete__q = "Delete?";
  Delete_this_song__q = "Delete this song?";
  Delete_these_songs__q = "Delete these songs?";
  Name = "Name";
  Queue_is_empty = "Queue is empty";
  Queue = "Queue";
  Lyrics = "Lyrics";
  No_lyrics = "No lyrics";
  Loading_lyrics = "Loading lyrics…";
  Select_the_music_folder = "Select the music folder";
  Grant_audio_permission = "Grant audio permission";
  Grant = "Grant";
  Reload = "Reload";
  Ok = "Ok";
  Submit = "Submit";
  Save = "Save";
  Save_palette = "Save palette";
  Cancel = "Cancel";
  Reset = "Reset";
  Choose = "Choose";
  Yes = "Yes";
  No = "No";
  Folder_with_music = "Folder with music";
  Cache = "Cache";
  Language = "Language";
  Key_bindings = "Key bindings";
  Volume = "Volume";
  Equalizer = "Equalizer";
  Equalizer_widget_errored = "Equalizer widget errored";
  Copy = "Copy";
  Licenses = "Licenses";
  For_developers = "For developers";
  phrase__clear_cache = "Clear cache: cached files, track durations";
  Clear = "Clear";
  Cache_cleared = "Cache cleared";
  phrase__cache_errored = "Something went wrong while clearing the cache";
  // The adjacent literals join into one text with a line break after the first sentence. The {}
  // sits inside quotes, so the inserted value is shown quoted.
  phrase__no_music_in_folder =
      "There are no music files in the \"{}\" folder.\nPlease add music to this folder or select a "
      "different folder in the Settings.";
  phrase__playlist_not_saved = "Couldn't save the playlist \"{}\"";
  // Like the text above, this one takes one value at {}, opening with it in quotes.
  phrase__file_name_not_in_playlist =
      "\"{}\" can't go into a playlist: its file name has a line break";
  Action = "Action";
  Keys = "Keys";
  Press_keys = "Press the keys";
  Conflicts_have_occurred = "Conflicts have occurred";
  // Quotes the text of the Save field. When Save changes, this text has to change with it.
  will_be_reset_when_you_press_save = "will be reset when you press \"Save\"";
  // kb__play_prev and kb__play_next are separate fields from Play_next at the top, though one
  // reads the same. Changing one leaves the other as it is.
  kb__toggle_playback = "Play/pause";
  kb__play_prev = "Play prev";
  kb__play_next = "Play next";
  kb__shuffle = "Shuffle";
  kb__toggle_repeat = "Toggle repeat";
  kb__show_current_item_dialog = "Show current element dialog";
  kb__choose = "Choose element";
  kb__focus_up = "Focus up";
  kb__focus_down = "Focus down";
  kb__to_bottom = "To the bottom";
  kb__to_top = "To the top";
  kb__focus_left_pane = "Focus left pane";
  kb__focus_right_pane = "Focus right pane";
  kb__to_prev_tab = "To the previous tab";
  kb__to_next_tab = "To the next tab";
  kb__back = "Back";
  kb__show_item_dialog = "Show current dialog";
  kb__focus_search = "Focus search field";
  kb__unfocus = "Unfocus";
  kb__prev_suggestion = "Previous search suggestion";
  kb__next_suggestion = "Next search suggestion";
  Color_Palettes = "Color Palettes";
  Colors = "Colors";
  Text = "Text";
  Background = "Background";
  Subtitle = "Subtitle";
  Primary = "Primary";
  Accent = "Accent";
  Dynamic_theme = "Dynamic theme";
  Off = "Off";
  Only_on_the_playback_page = "Only on the playback page";
  Everywhere = "Everywhere";
  Custom_Font = "Custom Font";
  Corners = "Corners";
  Supported_formats = "Supported formats";
  Font = "Font";
  Thumbnail_corners = "Thumbnail corners";
  Cover_corners = "Cover corners";
  Pick_color = "Pick color";
  Wallpaper = "Wallpaper";
  Font_files = "Font files";
  Image_files = "Images";
  Opacity = "Opacity";
  Only_for_wide_displays = "Only for wide displays";
  Experimental = "Experimental";
  Deactivate = "Deactivate";
  Activate = "Activate";
  Connecting = "Connecting...";
  Accept = "Accept";
  Pair = "Pair";
  Unpair = "Unpair";
  Retry = "Retry";
  Preparation = "Preparation";
  Synchronize = "Synchronize";
  Clean = "Clean";
  Error = "Error";
  Errors = "Errors";
  No_network_connection = "No network connection";
  IP_address_not_found = "IP address not found";
  Network_unreachable = "Network unavailable";
  // Quotes the Retry field's text, as the Save quote above does; keep the two in step.
  Connect_to_the_network_and_press_Retry = "Connect to the network and press \"Retry\"";
  // The two literals join into one sentence, and the break between them exists only in the source.
  // The space before the join belongs to the first part.
  phrase__bad_activation =
      "An error occurred during activation. Make sure you have a network connection and the IP "
      "address is correct";
  Unknown_error = "Unknown error";
  Mine = "Mine";
  Partner = "Partner";
  Partners = "Partner's";
  Leave_as_is = "Leave as is";
  // The \n puts the question on a line of its own.
  phrase__Playlist_conflict = "There was a playlist conflict.\nWhich playlists should be kept?";
  Error_from_partner = "Error from partner";
  Unable_to_access_path = "Unable to access path";
  Path_not_found = "Path not found";
  File_system_error = "File system error";
  Unable_to_read_directory = "Unable to read directory";
  Undefind_error = "Undefined error";
  Sending_files = "Sending files";
  Downloading_files = "Downloading files";
  Cleaning_files = "Cleaning files";
  About_modes = "About modes";
  File_sharing_with_a_partner = "File sharing with a partner";
  Downloading_file_from_partner = "Downloading file from partner";
  Removing_extra_files_that_the_partner_does_not_have =
      "Removing extra files that the partner does not have";
  Remove_extra_files_that_the_partner_does_not_have__q =
      "Remove extra files that the partner does not have?";
  See = "See";
  phrase__mine = "The partner will have the same version of playlists that you have";
  phrase__partner = "You will have the same version of playlists that the partner has";
  phrase__as_is = "Conflicting playlists will not be exchanged";
  phrase__no_active_devices_to_pair_with =
      "There are no active devices for pairing. Activate sync on another device.";
  Download_plugins = "Download plugins";
  Network_error = "Network error";
  Install_from_zip_file = "Install from zip file";
  Install_from_the_server = "Install from the server";
  Error_occurred_while_extracting_zip_archive =
      "An error occurred while extracting the zip archive";
  Error_occurred_while_downloading_plugin = "An Error occurred while downloading the plugin";
  Error_occurred_while_deleting_plugin = "Error occured while deleting the plugin";
  phrase__Plugin_successfully_installed = "The plugin has been installed successfully";
  The_plugin_has_been_reloaded = "The plugin has been reloaded";
  My_plugins = "My plugins";
  Home = "Home";
  // Three plural texts. pluralOf below only ever answers one or other, so plugins__few reads the
  // same as the general form.
  plugins__genetive = "plugins";
  plugins__one = "plugin";
  plugins__few = "plugins";
  Add_url = "Add url";
  Url = "Url";
  Title = "Title";
  Long_title = "Long title";
  Description = "Descrtiption";
  Version = "Version";
  Minimum_app_version = "Minimum app version";
  Permissions = "Permissions";
  Homepage = "Homepage";
  Repository = "Repository";
  Author = "Author";
  Published_at = "Published at";
  Unpacked_size = "Unpacked size";
  Downloads__genetive = "Downloads";
  Nothing_downloading = "Nothing downloading";
  Deleted_User = "Deleted User";
  Approved_by = "Approved by";
  Update = "Update";
  Open = "Open";
  Sort_order = "Sort order";
  Plugin_server = "Plugin server";
  Add_server = "Add server";
  Remove_server = "Remove server";
  Plugin_loading = "loading";
  Plugin_loaded = "loaded";
  Plugin_errored = "errored";
  phrase__plugin_welcome = "Welcome to the plugins (extensions) page.";
  Warning = "Warning";
  // Four literals join into one text. Each \n starts a new line, and the text ends with a line
  // break.
  phrase__disclaimer =
      "Plugins are small programs that expand the music player's capabilities:\n- add new music "
      "sources;\n- provide lyrics, etc.\nFor convenience, they can also be installed from a "
      "server.\n";
  // TW_PLUGIN_SERVER_URL must expand to a string literal, because it is joined to the literals
  // around it at compile time. A value that is not a literal fails to build.
  phrase__disclaimer_terms_1 =
      "By using the default plugin server (" TW_PLUGIN_SERVER_URL "), you agree to its";
  phrase__disclaimer_terms_2 = " and ";
  // The \n\n leaves an empty line before the closing sentence.
  phrase__disclaimer_end =
      "Plugins are provided \"as is\". The application developer disclaims all liability for "
      "plugins and third-party servers, internet resources. You assume all associated "
      "risks.\n\nBy continuing, you acknowledge that you have read, understood, and agreed to the "
      "terms above.";
  Terms_of_Service__ablative = "Terms of Service";
  Privacy_Policy__ablative = "Privacy Policy";
  // Each link is the server address followed by a path that starts with a slash. An address ending
  // in a slash would give a double slash in the link.
  link__Terms_of_Service = TW_PLUGIN_SERVER_URL "/terms-of-service/";
  link__Privacy_Policy = TW_PLUGIN_SERVER_URL "/privacy-policy/";
  Automatically_load_the_home_page_when_entering_the_plugins_page =
      "Automatically load the home page when entering the plugins page";
  Automatic_check_for_plugin_updates = "Automatic check for plugin updates";
  Continue = "Continue";
  Back = "Back";
  Sort = "Sort";
  Menu = "Menu";
  Up = "Up";
  Right_panel = "Right panel";
  Source_settings = "Source settings";
  Tracks = "Tracks";
  Playlists = "Playlists";
  Artists = "Artists";
  Albums = "Albums";
  // Three forms, like the plugins ones. songs__few matches songs, since English answers only one
  // or other.
  songs = "songs";
  songs__one = "song";
  songs__few = "songs";
  Favourites = "Favourites";
  phrase__only_allowed = "Only letters, spaces and \"-\", \"_\" are allowed";
  Duration = "Duration";
  Autoplay = "Autoplay";
  eq__Custom = "Custom";
  eq__Classical = "Classical";
  eq__Club = "Club";
  eq__Dance = "Dance";
  eq__Enhanced_bass = "Enhanced bass";
  eq__Enhanced_bass_and_tremble = "Enhanced bass and tremble";
  eq__Enhanced_tremble = "Enhanced tremble";
  eq__Large_hall = "Large hall";
  eq__Live = "Live";
  eq__Party = "Party";
  eq__Pop = "Pop";
  eq__Reggae = "Reggae";
  eq__Rock = "Rock";
  eq__Ska = "Ska";
  eq__Soft = "Soft";
  eq__Soft_rock = "Soft rock";
  eq__Techno = "Techno";
  Clear_selection = "Clear selection";
  More_actions = "More actions";
  Failed_to_load_folder = "Failed to load folder";
  Copy_log_to_clipboard = "Copy log to clipboard";
  Copy_log_to_downloads = "Copy log to downloads";
  Watch_plugins_directories = "Watch Plugins Directories";
  phrase__app_reload_is_necessary = "(app reload is necessary)";
  Disable_certificate_check = "Disable certificate check";
  Config = "Config";
  Log_of_last_500_lines = "Log of last 500 lines:";
  Build = "Build";
  Close = "Close";
}

// A count of 1 gives one; every other count, 0 included, gives other: 0 songs, 1 song, 21 songs.
// No count gives a few form in English.
Lang::Plural EnLang::pluralOf(unsigned long long count) const {
  return count == 1 ? Plural::one : Plural::other;
}

}  // namespace tw
