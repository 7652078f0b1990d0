// An example lyrics plugin: timed (LRC) lyrics from the demo service
// (demo_service.py) for the tracks it serves; null for any other track.

const DEFAULT_SERVER = 'http://127.0.0.1:8750';
let server = DEFAULT_SERVER;

globalThis.plugin = {
  async initAsync() {
    // A lyrics plugin has no settings storage of its own: the address comes
    // from the plugin folder's server.txt when there is one.
    try {
      const text = await marrowdeck.runtime.fs.readFile('server.txt');
      if (typeof text === 'string' && text.trim()) server = text.trim();
    } catch (e) {
      marrowdeck.logger.log('using', DEFAULT_SERVER);
    }
  },

  async getLyricsAsync(track) {
    const response = await fetch(`${server}/api/lyrics?id=${encodeURIComponent(track.id)}`);
    if (response.status === 404) return null;
    if (!response.ok) throw new Error(`lyrics: HTTP ${response.status}`);
    const { lrc } = await response.json();
    return { text: lrc, isSynced: true, descr: 'Demo service' };
  },
};
