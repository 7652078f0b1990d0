// The `marrowdeck` global: logging, the callable pools the host calls back
// through, the main-side host functions (marrowdeck._PS) and error mapping.
// Loaded first; the other libraries may rely on `self` and `queueMicrotask`.

const g = globalThis;
if (typeof g.self === 'undefined') g.self = g;
if (typeof g.queueMicrotask !== 'function') {
  g.queueMicrotask = (fn) => {
    Promise.resolve().then(fn).catch((e) => setTimeout(() => { throw e; }, 0));
  };
}

// This engine has no resizable buffers: every buffer is fixed-size, which is
// what the newer accessors report (URL.js's bindings read them).
for (const Buffer of [g.ArrayBuffer, g.SharedArrayBuffer]) {
  if (!Buffer) continue;
  const proto = Buffer.prototype;
  const byteLength = Object.getOwnPropertyDescriptor(proto, 'byteLength').get;
  const fixed = (name, get) => {
    if (!(name in proto)) Object.defineProperty(proto, name, { get, configurable: true });
  };
  fixed(Buffer === g.ArrayBuffer ? 'resizable' : 'growable', () => false);
  fixed('maxByteLength', function () {
    return byteLength.call(this);
  });
}

function send(channel, arg) {
  return __veskjs_sendMessage(channel, JSON.stringify(arg === undefined ? null : arg));
}

function textOf(value) {
  if (typeof value === 'string') return value;
  if (value instanceof Error) return value.stack ? `${value}\n${value.stack}` : String(value);
  try {
    const json = JSON.stringify(value);
    return json === undefined ? String(value) : json;
  } catch (e) {
    return String(value);
  }
}

function makeLogger() {
  const write = (color) => (...args) => send('MP.logger.logGeneral', { s: args.map(textOf).join(' '), color });
  return { log: write(''), warn: write('yellow'), error: write('red'), blue: write('blue'), green: write('green') };
}

g.atob = (text) => send('atob', String(text));
g.btoa = (text) => send('btoa', String(text));

// ---- callable pools ----------------------------------------------------------

class Pool {
  constructor(name) {
    this.name = name;
    this.functions = new Map();
    this.counter = 0;
  }
  // Keeps `fn` under a generated name and returns the name.
  add(fn) {
    const name = `${this.name}:${this.counter++}`;
    this.functions.set(name, fn);
    return name;
  }
  // Keeps `fn` under the name the plugin chose.
  set(name, fn) {
    this.functions.set(String(name), fn);
    return String(name);
  }
  get(name) {
    return this.functions.get(String(name));
  }
}

const pools = new Map();
const poolManager = {
  // An existing pool keeps its callbacks.
  makePool(name) {
    let pool = pools.get(name);
    if (!pool) {
      pool = new Pool(name);
      pools.set(name, pool);
    }
    return pool;
  },
  getPool(name) {
    return pools.get(name);
  },
  deletePool(name) {
    pools.delete(name);
  },
};

// ---- page objects with callbacks ----------------------------------------------

// A copy of `value` in which every "callback" function is kept in `pool` and
// replaced by "_callbackName", the name the host calls it by.
function withCallbacks(value, pool) {
  if (Array.isArray(value)) return value.map((v) => withCallbacks(v, pool));
  if (value === null || typeof value !== 'object') return value;
  const out = {};
  for (const [key, v] of Object.entries(value)) {
    if (key === 'callback' && typeof v === 'function') out._callbackName = pool.add(v);
    else out[key] = withCallbacks(v, pool);
  }
  return out;
}

const PS = (name, argument) => Promise.resolve(send('PS.' + name, argument));

// The id the page at `position` of the current stack has.
async function pageIdAt(position) {
  const name = await PS('currPageStackName_getAsync');
  return `${name}.${Math.max(0, position)}`;
}

// Page stacks: a page's callbacks go into the pool named by the page's id,
// which the host frees when the page leaves its stack.
const pages = {
  // Creates (or empties) the stacks and makes the first one current.
  async init(names, current = names[0]) {
    await PS('initPageStacksAsync', names);
    await PS('currPageStackName_setAsync', current);
  },
  use: (name) => PS('currPageStackName_setAsync', name),
  current: () => PS('currPageStackName_getAsync'),
  length: () => PS('currPageStack.length_getAsync'),
  top: () => PS('currPageStack.last_getAsync'),
  id: () => PS('currPage.IdAsync'),
  pop: () => PS('currPageStack.popAsync'),
  async push(page) {
    const id = await pageIdAt(await PS('currPageStack.length_getAsync'));
    return PS('currPageStack.pushAsync', withCallbacks(page, poolManager.makePool(id)));
  },
  // Replaces the top page (the first page of an empty stack).
  async replaceTop(page) {
    const id = await pageIdAt((await PS('currPageStack.length_getAsync')) - 1);
    return PS('currPageStack.last_setAsync', withCallbacks(page, poolManager.makePool(id)));
  },
  async setSections(sections) {
    const id = await PS('currPage.IdAsync');
    return PS('currMusicPage.sectionlist_setAsync', withCallbacks(sections, poolManager.makePool(id)));
  },
  async setHeader(header) {
    const id = await PS('currPage.IdAsync');
    return PS('currMusicPage.header_setAsync', withCallbacks(header, poolManager.makePool(id)));
  },
  async setActionBtn(button) {
    const id = await PS('currPage.IdAsync');
    return PS('currMusicPage.actionBtn_setAsync', withCallbacks(button, poolManager.makePool(id)));
  },
};

// ---- error mapping -------------------------------------------------------------

const kSnippetSource = '<MpJsRuntime eval async>';
// Lines the host puts before a snippet's code.
const kSnippetPrologueLines = 2;

// Names the failing line of a snippet when the stack points into one; script
// files are evaluated under their own paths, so their frames need no mapping.
async function addMappingsToErrorAsync(error, codeText) {
  const base = error instanceof Error ? error : new Error(textOf(error));
  const stack = typeof base.stack === 'string' ? base.stack : '';
  let message = base.message;
  if (typeof codeText === 'string' && codeText !== '<unknown>') {
    const match = stack.match(/<MpJsRuntime eval async>:(\d+):(\d+)/);
    if (match) {
      const line = Number(match[1]) - kSnippetPrologueLines;
      const text = codeText.split('\n')[line - 1];
      if (text !== undefined) message += `\n    at snippet line ${line}: ${text.trim()}`;
    }
  }
  if (message === base.message) return base;
  const mapped = new Error(message);
  mapped.name = base.name;
  mapped.stack = stack;
  return mapped;
}

async function mapStacktraceAsync(text) {
  return String(text).split(kSnippetSource).join('snippet');
}

const logger = makeLogger();

g.marrowdeck = {
  logger,
  runtime: {
    logger,
    addMappingsToErrorAsync,
    _mapper: { mapStacktraceAsync },
    fs: {
      readFile: (path) => send('MP.runtime.fs.readFile', { path }),
      readFileSync: (path) => send('MP.runtime.fs.readFileSync', { path }),
      existsSync: (path) => send('MP.runtime.fs.existsSync', { path }),
    },
    getProxyConfig: () => send('MP.getProxyConfig', null),
    setProxyConfig: (config) => send('MP.setProxyConfig', config === undefined ? null : config),
    setTls1_3: (value) => send('MP.isTls1_3_set', Boolean(value)),
    isTls1_3: () => send('MP.isTls1_3_get', null),
    uint8ListToString: (bytes) => send('MP.uint8ListToString', Array.from(bytes)),
  },
  // Calls a channel of the host directly.
  sendMessage: send,
  _poolManager: poolManager,
  _actions: [],
  // Calls the main-side host function "PS." + name; resolves with its result.
  _PS: PS,
  // The page-stack helpers above.
  pages,
  withCallbacks,
  source: { eventListeners: {} },
  queue: { eventListeners: {} },
  playback: { eventListeners: {} },
};
