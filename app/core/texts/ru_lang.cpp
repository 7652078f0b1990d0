/*
 * Fills the Russian table: the constructor assigns the members, and pluralOf gives the Russian
 * plural rule that countOf uses. The texts are plain literals, and some contain a "{}" marker for
 * fillPlaceholder. The two server links and one disclaimer line are built at compile time from
 * TW_PLUGIN_SERVER_URL by adjacent string literal concatenation, so the build must define that
 * macro as a string literal.
 */
#include "core/texts/lang.h"

#ifndef TW_PLUGIN_SERVER_URL
#error "TW_PLUGIN_SERVER_URL (the default plugin server's address) must be defined by the build"
#endif

namespace tw {

// Runs once, when ruLang() first builds its instance; each text is copied into an inherited
// std::string member, and any member not assigned here stays empty.
RuLang::RuLang() {
  // setLang saves this value under the language setting, and chooseLang compares the stored value
  // with "russian". Changing this text would make a saved Russian choice fall back to English on
  // the next start.
  langName = "russian";
  langCode = "ru";
  Settings = "Настройки";
  Appearance = "Оформление";
  Sync = "Синхронизация";
  Plugins = "Плагины";
  Filesystem = "Файловая система";
  Selected_folder = "Выбранная папка";
  Search = "Поиск";
  Unknown_Title = "Неизвестное название";
  Unknown_artist = "Неизвестный исполнитель";
  Unknown_Album = "Неизвестный альбом";
  Add_to_queue = "Добавить в очередь";
  Play_next = "Воспроизвести следующим";
  Clear_queue = "Очистить очередь";
  To_artist = "К исполнителю";
  Like = "Нравится";
  Dislike = "Не нравится";
  Add_to_playlist = "Добавить в плейлист";
  Delete = "Удалить";
  Delete_playlist = "Удалить плейлист";
  Remove_from_playlist = "Убрать из плейлиста";
  Modify_playlist = "Изменить плейлист";
  New_playlist = "Новый плейлист";
  Download = "Скачать";
  // fillPlaceholder puts the file name where {} stands. It replaces only the first {}, so each of
  // these texts carries exactly one, and a text without a marker is shown unchanged.
  phrase__file_exists = "Файл {} уже существует";
  Overwrite_it = "Перезаписать его";
  Create_a_new_file_named = "Создать новый файл с именем";
  Delete__q = "Удалить?";
  Delete_this_song__q = "Удалить этот трек?";
  Delete_these_songs__q = "Удалить эти треки?";
  Name = "Название";
  Queue_is_empty = "Очередь пуста";
  Queue = "Очередь";
  Lyrics = "Текст песни";
  No_lyrics = "Нет текста песни";
  Loading_lyrics = "Загрузка текста…";
  Select_the_music_folder = "Выберите папку с музыкой";
  Grant_audio_permission = "Предоставьте доступ к аудиофайлам";
  Grant = "Разрешить";
  Reload = "Обновить";
  Ok = "Ок";
  Submit = "Подтвердить";
  Save = "Сохранить";
  Save_palette = "Сохранить палитру";
  Cancel = "Отмена";
  Reset = "Сбросить";
  Choose = "Выбрать";
  Yes = "Да";
  No = "Нет";
  Folder_with_music = "Папка с музыкой";
  Cache = "Кэш";
  Language = "Язык";
  Key_bindings = "Сочетания клавиш";
  Volume = "Громкость";
  Equalizer = "Эквалайзер";
  Equalizer_widget_errored = "Ошибка виджета эквалайзера";
  Copy = "Копировать";
  Licenses = "Лицензии";
  For_developers = "Для разработчиков";
  phrase__clear_cache = "Очистить кэш: кэшированные файлы, длительность треков";
  Clear = "Очистить";
  Cache_cleared = "Кэш очищен";
  phrase__cache_errored = "Что-то пошло не так при очистке кэша";
  // Adjacent literals join into one string at compile time; the \n breaks the message into two
  // lines, and {} receives the folder name.
  phrase__no_music_in_folder =
      "В папке «{}» нет музыкальных файлов.\nДобавьте музыку в эту папку или выберите другую "
      "папку в настройках.";
  phrase__playlist_not_saved = "Не удалось сохранить плейлист «{}»";
  // The guillemets around {} quote the inserted file name, as in the folder message above.
  phrase__file_name_not_in_playlist =
      "«{}» нельзя добавить в плейлист: в имени файла есть перенос строки";
  Action = "Действие";
  Keys = "Клавиши";
  Press_keys = "Нажмите клавиши";
  Conflicts_have_occurred = "Обнаружены конфликты";
  will_be_reset_when_you_press_save = "будут сброшены при нажатии «Сохранить»";
  kb__toggle_playback = "Воспроизведение/пауза";
  kb__play_prev = "Предыдущий трек";
  kb__play_next = "Следующий трек";
  kb__shuffle = "Перемешать";
  kb__toggle_repeat = "Переключить повтор";
  kb__show_current_item_dialog = "Показать диалог текущего элемента";
  kb__choose = "Выбрать элемент";
  kb__focus_up = "Фокус вверх";
  kb__focus_down = "Фокус вниз";
  kb__to_bottom = "В конец";
  kb__to_top = "В начало";
  kb__focus_left_pane = "Фокус на левую панель";
  kb__focus_right_pane = "Фокус на правую панель";
  kb__to_prev_tab = "На предыдущую вкладку";
  kb__to_next_tab = "На следующую вкладку";
  kb__back = "Назад";
  kb__show_item_dialog = "Показать текущий диалог";
  kb__focus_search = "Фокус на поле поиска";
  kb__unfocus = "Снять фокус";
  kb__prev_suggestion = "Предыдущая подсказка поиска";
  kb__next_suggestion = "Следующая подсказка поиска";
  Color_Palettes = "Цветовые палитры";
  Colors = "Цвета";
  Text = "Текст";
  Background = "Фон";
  Subtitle = "Подзаголовок";
  Primary = "Основной";
  Accent = "Акцентный";
  Dynamic_theme = "Динамическая тема";
  Off = "Выключена";
  Only_on_the_playback_page = "Только на странице воспроизведения";
  Everywhere = "Везде";
  Custom_Font = "Свой шрифт";
  Corners = "Скругление углов";
  Supported_formats = "Поддерживаемые форматы";
  Font = "Шрифт";
  Thumbnail_corners = "Скругление миниатюр";
  Cover_corners = "Скругление обложки";
  Pick_color = "Выбрать цвет";
  Wallpaper = "Обои";
  Font_files = "Файлы шрифтов";
  Image_files = "Изображения";
  Opacity = "Непрозрачность";
  Only_for_wide_displays = "Только для широких экранов";
  Experimental = "Экспериментально";
  Deactivate = "Деактивировать";
  Activate = "Активировать";
  Connecting = "Подключение...";
  Accept = "Принять";
  Pair = "Связать";
  Unpair = "Отвязать";
  Retry = "Повторить";
  Preparation = "Подготовка";
  Synchronize = "Синхронизировать";
  Clean = "Очистить";
  Error = "Ошибка";
  Errors = "Ошибки";
  No_network_connection = "Нет подключения к сети";
  IP_address_not_found = "Сетевой адрес не найден";
  Network_unreachable = "Сеть недоступна";
  Connect_to_the_network_and_press_Retry = "Подключитесь к сети и нажмите «Повторить»";
  phrase__bad_activation =
      "Произошла ошибка при активации. Убедитесь, что есть подключение к сети и сетевой адрес "
      "указан верно";
  Unknown_error = "Неизвестная ошибка";
  Mine = "Мои";
  Partner = "Партнёр";
  Partners = "Партнёра";
  Leave_as_is = "Оставить как есть";
  phrase__Playlist_conflict = "Возник конфликт плейлистов.\nКакие плейлисты сохранить?";
  Error_from_partner = "Ошибка на стороне партнёра";
  Unable_to_access_path = "Нет доступа к пути";
  Path_not_found = "Путь не найден";
  File_system_error = "Ошибка файловой системы";
  Unable_to_read_directory = "Не удалось прочитать папку";
  Undefind_error = "Неопределённая ошибка";
  Sending_files = "Отправка файлов";
  Downloading_files = "Загрузка файлов";
  Cleaning_files = "Очистка файлов";
  About_modes = "О режимах";
  File_sharing_with_a_partner = "Обмен файлами с партнёром";
  Downloading_file_from_partner = "Загрузка файла от партнёра";
  Removing_extra_files_that_the_partner_does_not_have =
      "Удаление лишних файлов, которых нет у партнёра";
  Remove_extra_files_that_the_partner_does_not_have__q =
      "Удалить лишние файлы, которых нет у партнёра?";
  See = "Смотрите";
  phrase__mine = "У партнёра будет та же версия плейлистов, что и у вас";
  phrase__partner = "У вас будет та же версия плейлистов, что и у партнёра";
  phrase__as_is = "Конфликтующие плейлисты не будут переданы";
  phrase__no_active_devices_to_pair_with =
      "Нет активных устройств для связывания. Включите синхронизацию на другом устройстве.";
  Download_plugins = "Скачать плагины";
  Network_error = "Ошибка сети";
  Install_from_zip_file = "Установить из архива";
  Install_from_the_server = "Установить с сервера";
  Error_occurred_while_extracting_zip_archive = "Произошла ошибка при распаковке архива";
  Error_occurred_while_downloading_plugin = "Произошла ошибка при скачивании плагина";
  Error_occurred_while_deleting_plugin = "Произошла ошибка при удалении плагина";
  phrase__Plugin_successfully_installed = "Плагин успешно установлен";
  The_plugin_has_been_reloaded = "Плагин перезагружен";
  My_plugins = "Мои плагины";
  Home = "Главная";
  plugins__genetive = "плагинов";
  // plugins__one and plugins__few are the forms countOf takes as its one and few arguments. For
  // example, countOf(21, plugins__one, plugins__few, x) yields "21 плагин" and countOf(3, ...)
  // yields "3 плагина", while 12 takes the third argument.
  plugins__one = "плагин";
  plugins__few = "плагина";
  Add_url = "Добавить ссылку";
  Url = "Ссылка";
  Title = "Название";
  Long_title = "Полное название";
  Description = "Описание";
  Version = "Версия";
  Minimum_app_version = "Минимальная версия приложения";
  Permissions = "Разрешения";
  Homepage = "Домашняя страница";
  Repository = "Репозиторий";
  Author = "Автор";
  Published_at = "Опубликовано";
  Unpacked_size = "Размер после распаковки";
  Downloads__genetive = "Загрузки";
  Nothing_downloading = "Ничего не загружается";
  Deleted_User = "Удалённый пользователь";
  Approved_by = "Одобрено";
  Update = "Обновить";
  Open = "Открыть";
  Sort_order = "Порядок сортировки";
  Plugin_server = "Сервер плагинов";
  Add_server = "Добавить сервер";
  Remove_server = "Удалить сервер";
  Plugin_loading = "загружается";
  Plugin_loaded = "загружен";
  Plugin_errored = "ошибка";
  phrase__plugin_welcome = "Добро пожаловать на страницу плагинов (расширений).";
  Warning = "Предупреждение";
  phrase__disclaimer =
      "Плагины — это небольшие программы, расширяющие возможности музыкального плеера:\n"
      "- добавляют новые источники музыки;\n"
      "- предоставляют тексты песен и т. д.\n"
      "Для удобства их также можно установить с сервера.\n";
  // TW_PLUGIN_SERVER_URL sits between two literals and is joined to them at compile time, so the
  // build must define it as a string literal; a number or a bare name would not compile. Without
  // any definition, the #error at the top of the file stops the build first.
  phrase__disclaimer_terms_1 =
      "Используя сервер плагинов по умолчанию (" TW_PLUGIN_SERVER_URL "), вы соглашаетесь с его";
  phrase__disclaimer_terms_2 = " и ";
  phrase__disclaimer_end =
      "Плагины предоставляются «как есть». Разработчик приложения не несёт никакой "
      "ответственности за плагины, сторонние серверы и интернет-ресурсы. Все связанные с этим "
      "риски вы берёте на себя.\n\nПродолжая, вы подтверждаете, что прочитали, поняли и приняли "
      "изложенные выше условия.";
  Terms_of_Service__ablative = "Условиями использования";
  Privacy_Policy__ablative = "Политикой конфиденциальности";
  // Both links are built the same way, by appending a path literal to the server address.
  link__Terms_of_Service = TW_PLUGIN_SERVER_URL "/terms-of-service_ru/";
  link__Privacy_Policy = TW_PLUGIN_SERVER_URL "/privacy-policy_ru/";
  Automatically_load_the_home_page_when_entering_the_plugins_page =
      "Автоматически загружать главную страницу при переходе на страницу плагинов";
  Automatic_check_for_plugin_updates = "Автоматически проверять обновления плагинов";
  Continue = "Продолжить";
  Back = "Назад";
  Sort = "Сортировка";
  Menu = "Меню";
  Up = "Вверх";
  Right_panel = "Правая панель";
  Source_settings = "Настройки источника";
  Tracks = "Треки";
  Playlists = "Плейлисты";
  Artists = "Исполнители";
  Albums = "Альбомы";
  // songs is the plain key and serves as countOf's other form: 5, 11, 12 and 100 all read "треков"
  // after the number, while songs__one and songs__few cover counts such as 1 and 21, and 2 to 4
  // and 22 to 24.
  songs = "треков";
  songs__one = "трек";
  songs__few = "трека";
  Favourites = "Избранное";
  phrase__only_allowed = "Допускаются только буквы, пробелы и символы «-», «_»";
  Duration = "Длительность";
  Autoplay = "Автовоспроизведение";
  eq__Custom = "Пользовательский";
  eq__Classical = "Классика";
  eq__Club = "Клубный";
  eq__Dance = "Танцевальный";
  eq__Enhanced_bass = "Усиленные басы";
  eq__Enhanced_bass_and_tremble = "Усиленные басы и высокие частоты";
  eq__Enhanced_tremble = "Усиленные высокие частоты";
  eq__Large_hall = "Большой зал";
  eq__Live = "Концерт";
  eq__Party = "Вечеринка";
  eq__Pop = "Поп";
  eq__Reggae = "Регги";
  eq__Rock = "Рок";
  eq__Ska = "Ска";
  eq__Soft = "Мягкий";
  eq__Soft_rock = "Софт-рок";
  eq__Techno = "Техно";
  Clear_selection = "Снять выделение";
  More_actions = "Другие действия";
  Failed_to_load_folder = "Не удалось загрузить папку";
  Copy_log_to_clipboard = "Скопировать лог в буфер обмена";
  Copy_log_to_downloads = "Скопировать лог в загрузки";
  Watch_plugins_directories = "Следить за папками плагинов";
  phrase__app_reload_is_necessary = "(необходим перезапуск приложения)";
  Disable_certificate_check = "Отключить проверку сертификатов";
  Config = "Конфигурация";
  Log_of_last_500_lines = "Лог последних 500 строк:";
  Build = "Сборка";
  Close = "Закрыть";
}

// Uses only the remainders mod 100 and mod 10, so every unsigned long long count works without
// overflow, and a large count follows its last two digits. For example, 1001 gives lastTwo 1 and
// last 1, so one. 21 gives one, 23 few and 25 other. Zero falls through to other, so a count of 0
// shows the same form as 5.
Lang::Plural RuLang::pluralOf(unsigned long long count) const {
  const auto lastTwo = count % 100, last = count % 10;
  // Checked first because 11 to 14 end in a digit from 1 to 4 yet take other: for 112, lastTwo is
  // 12, so the later tests never run.
  if (lastTwo >= 11 && lastTwo <= 14) return Plural::other;
  if (last == 1) return Plural::one;
  if (last >= 2 && last <= 4) return Plural::few;
  // A last digit of 0 or 5 to 9 ends here, e.g. 0, 5, 20 or 100.
  return Plural::other;
}

}  // namespace tw
