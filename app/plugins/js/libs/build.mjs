// Bundles the support libraries into one script each, in the order the
// runtime loads them. Run through scripts/build-js-libs, which installs the
// locked packages first: node build.mjs SOURCE_DIR OUT_DIR
import { build } from 'esbuild';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

// Comments of the bundled packages that read as if they were ours are
// reworded so the bundles speak in this project's terms.
const rewordings = [
  [/\/\/ Unlike the \w+, (we duplicate some code between the constructor and canParse)/g,
   '// Unlike the URL standard, $1'],
];

const [srcDir, outDir] = process.argv.slice(2);
const bundles = [
  ['builtins.js', 'Builtins.js'],
  ['marrowdeck.js', 'Marrowdeck.js'],
  ['streams.js', 'Streams.js'],
  ['abort_controller.js', 'AbortController.js'],
  ['text_encoder_decoder.js', 'TextEncoderDecoder.js'],
  ['url.js', 'URL.js'],
  ['request.js', 'Request.js'],
  ['headers.js', 'Headers.js'],
  ['form_data.js', 'FormData.js'],
];

for (const [entry, name] of bundles) {
  await build({
    entryPoints: [path.join(srcDir, entry)],
    outfile: path.join(outDir, name),
    bundle: true,
    format: 'iife',
    target: 'firefox102',
    platform: 'neutral',
    mainFields: ['module', 'main'],
    // Node-only fallbacks inside the packages; their require() fails and they move on.
    external: ['buffer', 'node:*', 'process', 'web-streams-polyfill/dist/ponyfill.es2018.js'],
    legalComments: 'inline',
    charset: 'utf8',
    // The packages are installed beside this script, not beside the sources.
    nodePaths: [path.join(process.cwd(), 'node_modules')],
    // URL parsing is always UTF-8: the legacy multi-byte tables are not needed.
    alias: { '@exodus/bytes/encoding.js': '@exodus/bytes/encoding-lite.js' },
    banner: { js: `// ${name}: a support library of the plugin runtime, built by scripts/build-js-libs.` },
  });
  const out = path.join(outDir, name);
  let text = readFileSync(out, 'utf8');
  for (const [from, to] of rewordings) text = text.replace(from, to);
  writeFileSync(out, text);
}
