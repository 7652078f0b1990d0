// TextEncoder, TextDecoder (UTF-8, UTF-16 and the single-byte encodings,
// with streaming decode) and their stream forms, from @exodus/bytes.
import {
  TextDecoder,
  TextEncoder,
  TextDecoderStream,
  TextEncoderStream,
} from '@exodus/bytes/encoding-lite.js';

Object.assign(globalThis, { TextDecoder, TextEncoder });
if (typeof globalThis.ReadableStream !== 'undefined') Object.assign(globalThis, { TextDecoderStream, TextEncoderStream });
