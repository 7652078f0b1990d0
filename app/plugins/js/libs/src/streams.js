// Web streams (ReadableStream, WritableStream, TransformStream and their
// helpers) from web-streams-polyfill.
import * as streams from 'web-streams-polyfill';

for (const [name, value] of Object.entries(streams)) {
  if (typeof globalThis[name] === 'undefined') globalThis[name] = value;
}
