// An example source plugin: pages, tabs, search with suggestions, item
// actions, URL playback and saving tracks into the music folder over the demo
// service (demo_service.py). Written only against the interface described in
// docs/plugins.md.

const PS = marrowdeck._PS;
const log = marrowdeck.logger;
const DEFAULT_SERVER = 'http://127.0.0.1:8750';
let server = DEFAULT_SERVER;

async function api(path) {
  const response = await fetch(server + path);
  if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
  return response.json();
}

// A track of the service as the player's track object.
function trackObject(t) {
  return {
    id: t.id,
    title: t.title,
    artist: t.artist,
    album: t.album,
    duration: t.duration,
    extension: t.extension,
    thumbnailUrl: `${server}/covers/${t.album.id}.png`,
  };
}

function albumObject(a) {
  return { id: a.id, title: a.title, subtitle: a.subtitle, thumbnailUrl: `${server}/covers/${a.id}.png` };
}

const TABS = { type: 'tabs', tabs: [{ text: 'Home', icon: 'house' }, { text: 'Albums', icon: 'vinyl_record' }] };
const STACKS = ['home', 'albums', 'search'];

async function homePage() {
  const [albums, tracks] = await Promise.all([api('/api/albums'), api('/api/tracks?limit=500')]);
  return {
    type: 'music',
    title: 'Demo Music',
    attrs: { isShowSearch: true, tabsNav: { ...TABS, index: 0 } },
    sectionlist: [
      {
        listType: 'grouplist',
        header: { title: 'Albums', subtitle: null, actionBtn: null },
        rowsCount: 1,
        isBigTile: true,
        itemlist: albums.map(albumObject),
      },
      {
        listType: 'tracklist',
        header: {
          title: 'All tracks',
          subtitle: `${tracks.total} tracks`,
          actionBtn: { text: 'Play all', icon: 'shuffle', callback: () => playAll(tracks.tracks) },
        },
        rowsCount: -1,
        itemlist: tracks.tracks.map(trackObject),
      },
    ],
  };
}

async function albumsPage() {
  const albums = await api('/api/albums');
  return {
    type: 'music',
    title: 'Albums',
    attrs: { isShowSearch: true, tabsNav: { ...TABS, index: 1 } },
    sectionlist: [{ listType: 'grouplist', rowsCount: -1, itemlist: albums.map(albumObject) }],
  };
}

function audioUrl(track) {
  return `${server}/audio/${track.id}${track.extension || '.wav'}`;
}

// Downloads the track (shown by the player's downloads indicator, which can
// abort it) and saves it into the music folder with its tags.
async function saveTrack(track) {
  const poolName = 'download:' + track.id;
  const pool = marrowdeck._poolManager.makePool(poolName);
  const controller = new AbortController();
  pool.set('fetch', async () => {
    const response = await fetch(audioUrl(track), { signal: controller.signal });
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    return Array.from(new Uint8Array(await response.arrayBuffer()));
  });
  pool.set('abort', () => controller.abort());
  try {
    const bytes = await PS('DownloadsState.download', {
      poolName,
      downloadType: 'download',
      id: track.id,
      text: `${track.artist ? track.artist.title + ' - ' : ''}${track.title}`,
    });
    if (bytes === null) {
      await PS('showSnackBarAsync', { message: `"${track.title}" was not downloaded` });
      return;
    }
    const error = await PS('saveMiAsync', { mi: track, bytes });
    await PS('showSnackBarAsync', {
      message: error ? `"${track.title}" could not be saved: ${error}` : `Saved "${track.title}"`,
    });
  } finally {
    marrowdeck._poolManager.deletePool(poolName);
  }
}

async function playAll(tracks) {
  await PS('queue.clearAsync');
  await PS('queue.addAllAsync', tracks.map(trackObject));
  await PS('playback.playByIdxAsync', 0);
}

// Shows the first page of the current stack, loading it when it is empty.
async function showStack(name, makePage) {
  await marrowdeck.pages.use(name);
  if ((await marrowdeck.pages.length()) === 0) {
    await PS('isShowPreloader_setAsync', true);
    await PS('updateAppStateAsync');
    try {
      await PS('errorManager.setAsync', '');
      await marrowdeck.pages.push(await makePage());
    } catch (e) {
      await PS('errorManager.setAsync', `The demo service cannot be reached: ${e.message}`);
    } finally {
      await PS('isShowPreloader_setAsync', false);
    }
  } else {
    await PS('helpers.setAttrsAsync', (await marrowdeck.pages.top()).attrs);
  }
  await PS('updateAppStateAsync');
}

globalThis.plugin = {
  async initAsync() {
    server = (await PS('propertyStorage.getAsync', 'server')) || DEFAULT_SERVER;
    log.log('demo service at', server);
    await marrowdeck.pages.init(STACKS, 'home');
    marrowdeck.queue.eventListeners.musicItemChange = ({ index }) => log.log('current index', index);
    await PS('queue.addEventListener_musicItemChange');
  },

  async chooseSourceAsync() {
    const current = await marrowdeck.pages.current();
    await showStack(current === 'albums' ? 'albums' : 'home', current === 'albums' ? albumsPage : homePage);
  },

  async chooseTabAsync(index) {
    if (index === 1) await showStack('albums', albumsPage);
    else await showStack('home', homePage);
  },

  async chooseSearchTabAsync() {},

  async searchAsync(text) {
    const found = await api('/api/search?q=' + encodeURIComponent(text));
    await marrowdeck.pages.use('search');
    await marrowdeck.pages.replaceTop({
      type: 'music',
      title: `Search: ${text}`,
      attrs: { isShowSearch: true, tabsNav: { type: 'none' } },
      sectionlist: [{ listType: 'tracklist', rowsCount: -1, itemlist: found.map(trackObject) }],
    });
    await PS('updateAppStateAsync');
  },

  async getSuggestionsAsync(text) {
    return api('/api/suggest?q=' + encodeURIComponent(text));
  },

  async chooseGroupAsync(group) {
    const { album, tracks } = await api('/api/albums/' + encodeURIComponent(group.id));
    await marrowdeck.pages.push({
      type: 'music',
      title: album.title,
      header: {
        title: album.title,
        subtitle: album.artist,
        thumbnailUrl: `${server}/covers/${album.id}.png`,
        actionBtn: { text: 'Play', icon: 'music_note', callback: () => playAll(tracks) },
      },
      sectionlist: [{ listType: 'tracklist', rowsCount: -1, itemlist: tracks.map(trackObject) }],
    });
    await PS('updateAppStateAsync');
  },

  async setPlaybackSourceAsync(track) {
    await PS('playback.setUrlSourceAsync', { ...track, url: audioUrl(track) });
  },

  async buildActionsAsync(indexed, sectionIndex) {
    const track = indexed.item;
    return [
      {
        text: 'Show the album',
        icon: 'vinyl_record',
        callback: async () => {
          if (!track.album) return;
          await PS('toThisSourceAsync');
          await plugin.chooseGroupAsync({ id: track.album.id, title: track.album.title });
        },
      },
      {
        text: 'Download',
        icon: 'download',
        callback: () => saveTrack(track),
      },
      {
        text: 'Like',
        icon: 'heart',
        callback: async () => {
          const liked = (await PS('propertyStorage.getAsync', 'liked')) || [];
          if (!liked.includes(track.id)) liked.push(track.id);
          await PS('propertyStorage.setAsync', { name: 'liked', value: liked });
          await PS('showSnackBarAsync', { message: `Liked "${track.title}"` });
        },
      },
    ];
  },

  async buildMultiActionsAsync(items) {
    const tracks = items.filter((item) => item.duration !== undefined);
    return [
      {
        text: `Add ${tracks.length} to the queue`,
        icon: 'plus',
        callback: () => PS('queue.addAllAsync', tracks),
      },
    ];
  },

  async reloadAsync() {
    const name = await marrowdeck.pages.current();
    await PS('initPageStacksAsync', [name]);
    await plugin.chooseTabAsync(name === 'albums' ? 1 : 0);
  },

  async onAfterBack() {
    return 'back';
  },
};
