// TextEncoderDecoder.js: a support library of the plugin runtime, built by scripts/build-js-libs.
(() => {
  // node_modules/@exodus/bytes/fallback/platform.native.js
  var { Buffer } = globalThis;
  var haveNativeBuffer = Buffer && !Buffer.TYPED_ARRAY_SUPPORT;
  var nativeBuffer = haveNativeBuffer ? Buffer : null;
  var isHermes = /* @__PURE__ */ (() => !!globalThis.HermesInternal)();
  var isDeno = /* @__PURE__ */ (() => !!globalThis.Deno)();
  var isLE = /* @__PURE__ */ (() => new Uint8Array(Uint16Array.of(258).buffer)[0] === 2)();
  var isNative = (x) => x && (haveNativeBuffer || `${x}`.includes("[native code]"));
  if (!haveNativeBuffer && isNative(() => {
  })) isNative = () => false;
  var nativeEncoder = /* @__PURE__ */ (() => isNative(globalThis.TextEncoder) ? new TextEncoder() : null)();
  var nativeDecoder = /* @__PURE__ */ (() => isNative(globalThis.TextDecoder) ? new TextDecoder("utf-8", { ignoreBOM: true }) : null)();
  var nativeDecoderLatin1 = /* @__PURE__ */ (() => {
    if (nativeDecoder) {
      try {
        return new TextDecoder("latin1", { ignoreBOM: true });
      } catch {
      }
    }
    return null;
  })();
  function decodePartAddition(a, start, end, m) {
    let o = "";
    let i = start;
    for (const last3 = end - 3; i < last3; i += 4) {
      const x0 = a[i];
      const x1 = a[i + 1];
      const x2 = a[i + 2];
      const x3 = a[i + 3];
      o += m[x0];
      o += m[x1];
      o += m[x2];
      o += m[x3];
    }
    while (i < end) o += m[a[i++]];
    return o;
  }
  function decodePartTemplates(a, start, end, m) {
    let o = "";
    let i = start;
    for (const last15 = end - 15; i < last15; i += 16) {
      const x0 = a[i];
      const x1 = a[i + 1];
      const x2 = a[i + 2];
      const x3 = a[i + 3];
      const x4 = a[i + 4];
      const x5 = a[i + 5];
      const x6 = a[i + 6];
      const x7 = a[i + 7];
      const x8 = a[i + 8];
      const x9 = a[i + 9];
      const x10 = a[i + 10];
      const x11 = a[i + 11];
      const x12 = a[i + 12];
      const x13 = a[i + 13];
      const x14 = a[i + 14];
      const x15 = a[i + 15];
      o += `${m[x0]}${m[x1]}${m[x2]}${m[x3]}${m[x4]}${m[x5]}${m[x6]}${m[x7]}${m[x8]}${m[x9]}${m[x10]}${m[x11]}${m[x12]}${m[x13]}${m[x14]}${m[x15]}`;
    }
    while (i < end) o += m[a[i++]];
    return o;
  }
  var decodePart = isHermes ? decodePartTemplates : decodePartAddition;
  function decode2string(arr, start, end, m) {
    if (end - start > 3e4) {
      const concat = [];
      for (let i = start; i < end; ) {
        const step = i + 500;
        const iNext = step > end ? end : step;
        concat.push(decodePart(arr, i, iNext, m));
        i = iNext;
      }
      const res = concat.join("");
      concat.length = 0;
      return res;
    }
    return decodePart(arr, start, end, m);
  }

  // node_modules/@exodus/bytes/fallback/latin1.js
  var atob = /* @__PURE__ */ (() => globalThis.atob)();
  var web64 = /* @__PURE__ */ (() => Uint8Array.prototype.toBase64)();
  var maxFunctionArgs = 8192;
  var useLatin1atob = web64 && atob;
  function asciiPrefix(arr) {
    let p = 0;
    const length = arr.length;
    if (length > 64) {
      const u32start = (4 - (arr.byteOffset & 3)) % 4;
      for (; p < u32start; p++) if (arr[p] >= 128) return p;
      const u32length = (arr.byteLength - u32start) / 4 | 0;
      const u32 = new Uint32Array(arr.buffer, arr.byteOffset + u32start, u32length);
      let i = 0;
      for (const last3 = u32length - 3; ; p += 16, i += 4) {
        if (i >= last3) break;
        const a = u32[i];
        const b = u32[i + 1];
        const c = u32[i + 2];
        const d = u32[i + 3];
        if (a & 2155905152 || b & 2155905152 || c & 2155905152 || d & 2155905152) break;
      }
      for (; i < u32length; p += 4, i++) if (u32[i] & 2155905152) break;
    }
    for (; p < length; p++) if (arr[p] >= 128) return p;
    return length;
  }
  function decodeLatin1(arr, start = 0, stop = arr.length) {
    start |= 0;
    stop |= 0;
    const total = stop - start;
    if (total === 0) return "";
    if (useLatin1atob && total >= 256 && total < 1e8 && arr.toBase64 === web64 && arr.BYTES_PER_ELEMENT === 1) {
      const sliced2 = start === 0 && stop === arr.length ? arr : arr.subarray(start, stop);
      return atob(sliced2.toBase64());
    }
    if (total > maxFunctionArgs) {
      let prefix = "";
      for (let i = start; i < stop; ) {
        const i1 = Math.min(stop, i + maxFunctionArgs);
        prefix += String.fromCharCode.apply(String, arr.subarray(i, i1));
        i = i1;
      }
      return prefix;
    }
    const sliced = start === 0 && stop === arr.length ? arr : arr.subarray(start, stop);
    return String.fromCharCode.apply(String, sliced);
  }
  var decodeUCS2 = nativeBuffer && isLE && !isDeno ? (u16, stop = u16.length) => {
    if (stop > 32) return nativeBuffer.from(u16.buffer, u16.byteOffset, stop * 2).ucs2Slice();
    return decodeLatin1(u16, 0, stop);
  } : (u16, stop = u16.length) => decodeLatin1(u16, 0, stop);
  var decodeAscii = nativeBuffer ? (a) => (
    // Buffer is faster on Node.js (but only for long enough data), if we know that output is ascii
    a.byteLength >= 768 && !isDeno ? nativeBuffer.from(a.buffer, a.byteOffset, a.byteLength).latin1Slice(0, a.byteLength) : nativeDecoder.decode(a)
  ) : nativeDecoderLatin1 ? (a) => nativeDecoderLatin1.decode(a) : (a) => decodeLatin1(
    a instanceof Uint8Array ? a : new Uint8Array(a.buffer, a.byteOffset, a.byteLength)
  );
  function encodeAsciiPrefix(x, s) {
    let i = 0;
    for (const len3 = s.length - 3; i < len3; i += 4) {
      const x0 = s.charCodeAt(i), x1 = s.charCodeAt(i + 1), x2 = s.charCodeAt(i + 2), x3 = s.charCodeAt(i + 3);
      if ((x0 | x1 | x2 | x3) >= 128) break;
      x[i] = x0;
      x[i + 1] = x1;
      x[i + 2] = x2;
      x[i + 3] = x3;
    }
    return i;
  }

  // node_modules/@exodus/bytes/fallback/_utils.js
  var Buffer2 = /* @__PURE__ */ (() => globalThis.Buffer)();
  function assertU8(arg) {
    if (arg && arg instanceof Uint8Array) return;
    throw new TypeError("Expected an Uint8Array");
  }
  var E_STRING = "Input is not a string";
  var E_STRICT_UNICODE = "Input is not well-formed Unicode";
  function fromUint8(arr, format) {
    switch (format) {
      case "uint8":
        if (arr.constructor !== Uint8Array) throw new Error("Unexpected");
        return arr;
      case "arraybuffer":
        if (arr.byteLength !== arr.buffer.byteLength) throw new Error("Unexpected");
        return arr.buffer;
      case "buffer":
        if (arr.length <= 64) return Buffer2.from(arr);
        return Buffer2.from(arr.buffer, arr.byteOffset, arr.byteLength);
    }
    throw new TypeError("Unexpected format");
  }

  // node_modules/@exodus/bytes/fallback/utf16.js
  var E_STRICT = "Input is not well-formed utf16";
  var isWellFormedStr = /* @__PURE__ */ (() => String.prototype.isWellFormed)();
  var toWellFormedStr = /* @__PURE__ */ (() => String.prototype.toWellFormed)();
  var replacementCodepoint = 65533;
  var to16 = (a) => new Uint16Array(a.buffer, a.byteOffset, a.byteLength / 2);
  var fatalLE = nativeDecoder ? new TextDecoder("utf-16le", { ignoreBOM: true, fatal: true }) : null;
  var looseLE = nativeDecoder ? new TextDecoder("utf-16le", { ignoreBOM: true }) : null;
  var fatalBE = nativeDecoder ? new TextDecoder("utf-16be", { ignoreBOM: true, fatal: true }) : null;
  var looseBE = nativeDecoder ? new TextDecoder("utf-16be", { ignoreBOM: true }) : null;
  function decodeApiDecoders(input, loose, format) {
    if (format === "uint16") {
      if (!(input instanceof Uint16Array)) throw new TypeError("Expected an Uint16Array");
    } else if (format === "uint8-le" || format === "uint8-be") {
      assertU8(input);
      if (input.byteLength % 2 !== 0) throw new TypeError("Expected even number of bytes");
    } else {
      throw new TypeError("Unknown format");
    }
    const le = format === "uint8-le" || format === "uint16" && isLE;
    return (le ? loose ? looseLE : fatalLE : loose ? looseBE : fatalBE).decode(input);
  }
  function decodeApiJS(input, loose, format) {
    let u16;
    switch (format) {
      case "uint16":
        if (!(input instanceof Uint16Array)) throw new TypeError("Expected an Uint16Array");
        u16 = input;
        break;
      case "uint8-le":
        assertU8(input);
        if (input.byteLength % 2 !== 0) throw new TypeError("Expected even number of bytes");
        u16 = to16input(input, true);
        break;
      case "uint8-be":
        assertU8(input);
        if (input.byteLength % 2 !== 0) throw new TypeError("Expected even number of bytes");
        u16 = to16input(input, false);
        break;
      default:
        throw new TypeError("Unknown format");
    }
    const str = decode(u16, loose, !loose && isWellFormedStr || loose && toWellFormedStr);
    if (!loose && isWellFormedStr && !isWellFormedStr.call(str)) throw new TypeError(E_STRICT);
    if (loose && toWellFormedStr) return toWellFormedStr.call(str);
    return str;
  }
  function to16input(u8, le) {
    if (le === isLE) return to16(u8.byteOffset % 2 === 0 ? u8 : Uint8Array.from(u8));
    return to16(swap16(Uint8Array.from(u8)));
  }
  var decode = (u16, loose = false, checked = false) => {
    if (checked || isWellFormed(u16)) return decodeUCS2(u16);
    if (!loose) throw new TypeError(E_STRICT);
    return decodeUCS2(toWellFormed(Uint16Array.from(u16)));
  };
  function swap16(u8) {
    let i = 0;
    for (const last3 = u8.length - 3; i < last3; i += 4) {
      const x0 = u8[i];
      const x1 = u8[i + 1];
      const x2 = u8[i + 2];
      const x3 = u8[i + 3];
      u8[i] = x1;
      u8[i + 1] = x0;
      u8[i + 2] = x3;
      u8[i + 3] = x2;
    }
    for (const last = u8.length - 1; i < last; i += 2) {
      const x0 = u8[i];
      const x1 = u8[i + 1];
      u8[i] = x1;
      u8[i + 1] = x0;
    }
    return u8;
  }
  function toWellFormed(u16) {
    const length = u16.length;
    for (let i = 0; i < length; i++) {
      const code = u16[i];
      if (code >= 55296 && code < 57344) {
        if (code > 56319 || i + 1 >= length) {
          u16[i] = replacementCodepoint;
        } else {
          const next = u16[i + 1];
          if (next < 56320 || next >= 57344) {
            u16[i] = replacementCodepoint;
          } else {
            i++;
          }
        }
      }
    }
    return u16;
  }
  function isWellFormed(u16) {
    const length = u16.length;
    let i = 0;
    const m = 2147516416;
    const l = 55296;
    const h = 57344;
    if (length > 32 && u16.byteOffset % 4 === 0) {
      const u32length = u16.byteLength / 4 | 0;
      const u32 = new Uint32Array(u16.buffer, u16.byteOffset, u32length);
      for (const last3 = u32length - 3; ; i += 4) {
        if (i >= last3) break;
        const a = u32[i];
        const b = u32[i + 1];
        const c = u32[i + 2];
        const d = u32[i + 3];
        if (a & m || b & m || c & m || d & m) break;
      }
      for (; i < u32length; i++) if (u32[i] & m) break;
      i *= 2;
    }
    for (const last3 = length - 3; ; i += 4) {
      if (i >= last3) break;
      const a = u16[i];
      const b = u16[i + 1];
      const c = u16[i + 2];
      const d = u16[i + 3];
      if (a >= l && a < h || b >= l && b < h || c >= l && c < h || d >= l && d < h) break;
    }
    for (; i < length; i++) {
      const code = u16[i];
      if (code >= l && code < h) {
        if (code >= 56320 || i + 1 >= length) return false;
        i++;
        const next = u16[i];
        if (next < 56320 || next >= h) return false;
      }
    }
    return true;
  }

  // node_modules/@exodus/bytes/utf16.native.js
  function checkDecoders() {
    if (!nativeDecoder) return false;
    try {
      const a = new TextDecoder("utf-16le").decode(Uint8Array.of(1, 2, 3, 216));
      const b = new TextDecoder("utf-16be").decode(Uint8Array.of(2, 1, 216, 3));
      return a === b && a === "ȁ�";
    } catch {
    }
    return false;
  }
  var decode2 = checkDecoders() ? decodeApiDecoders : decodeApiJS;
  var utf16toString = (arr, format = "uint16") => decode2(arr, false, format);
  var utf16toStringLoose = (arr, format = "uint16") => decode2(arr, true, format);

  // node_modules/@exodus/bytes/fallback/utf8.js
  var E_STRICT2 = "Input is not well-formed utf8";
  var replacementPoint = 65533;
  var shouldUseEscapePath = isHermes;
  var { decodeURIComponent, escape } = globalThis;
  function decodeFast(arr, loose) {
    const prefix = decodeLatin1(arr, 0, asciiPrefix(arr));
    if (prefix.length === arr.length) return prefix;
    if (shouldUseEscapePath && escape && decodeURIComponent) {
      const o = escape(decodeLatin1(arr, prefix.length, arr.length));
      try {
        return prefix + decodeURIComponent(o);
      } catch {
        if (!loose) throw new TypeError(E_STRICT2);
      }
    }
    return prefix + decode3(arr, loose, prefix.length);
  }
  function decode3(arr, loose, start = 0) {
    start |= 0;
    const end = arr.length;
    let out = "";
    const chunkSize = 512;
    const tmpSize = Math.min(end - start, chunkSize + 1);
    const tmp = new Array(tmpSize).fill(0);
    let ti = 0;
    for (let i = start; i < end; i++) {
      if (ti >= chunkSize) {
        tmp.length = ti;
        out += String.fromCharCode.apply(String, tmp);
        if (tmp.length <= chunkSize) tmp.push(0);
        ti = 0;
      }
      const byte = arr[i];
      if (byte < 128) {
        tmp[ti++] = byte;
      } else if (byte < 194) {
        if (!loose) throw new TypeError(E_STRICT2);
        tmp[ti++] = replacementPoint;
      } else if (byte < 224) {
        if (i + 1 >= end) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          break;
        }
        const byte1 = arr[i + 1];
        if (byte1 < 128 || byte1 > 191) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          continue;
        }
        i++;
        tmp[ti++] = (byte & 31) << 6 | byte1 & 63;
      } else if (byte < 240) {
        if (i + 1 >= end) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          break;
        }
        const lower = byte === 224 ? 160 : 128;
        const upper = byte === 237 ? 159 : 191;
        const byte1 = arr[i + 1];
        if (byte1 < lower || byte1 > upper) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          continue;
        }
        i++;
        if (i + 1 >= end) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          break;
        }
        const byte2 = arr[i + 1];
        if (byte2 < 128 || byte2 > 191) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          continue;
        }
        i++;
        tmp[ti++] = (byte & 15) << 12 | (byte1 & 63) << 6 | byte2 & 63;
      } else if (byte <= 244) {
        if (i + 1 >= end) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          break;
        }
        const lower = byte === 240 ? 144 : 128;
        const upper = byte === 244 ? 143 : 191;
        const byte1 = arr[i + 1];
        if (byte1 < lower || byte1 > upper) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          continue;
        }
        i++;
        if (i + 1 >= end) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          break;
        }
        const byte2 = arr[i + 1];
        if (byte2 < 128 || byte2 > 191) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          continue;
        }
        i++;
        if (i + 1 >= end) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          break;
        }
        const byte3 = arr[i + 1];
        if (byte3 < 128 || byte3 > 191) {
          if (!loose) throw new TypeError(E_STRICT2);
          tmp[ti++] = replacementPoint;
          continue;
        }
        i++;
        const codePoint = (byte & 15) << 18 | (byte1 & 63) << 12 | (byte2 & 63) << 6 | byte3 & 63;
        if (codePoint > 65535) {
          const u = codePoint - 65536;
          tmp[ti++] = 55296 + (u >> 10 & 1023);
          tmp[ti++] = 56320 + (u & 1023);
        } else {
          tmp[ti++] = codePoint;
        }
      } else {
        if (!loose) throw new TypeError(E_STRICT2);
        tmp[ti++] = replacementPoint;
      }
    }
    if (ti === 0) return out;
    tmp.length = ti;
    return out + String.fromCharCode.apply(String, tmp);
  }
  function encode(string, loose) {
    const length = string.length;
    let small = true;
    let bytes = new Uint8Array(length);
    let i = encodeAsciiPrefix(bytes, string);
    let p = i;
    for (; i < length; i++) {
      let code = string.charCodeAt(i);
      if (code < 128) {
        bytes[p++] = code;
        while (true) {
          i++;
          if (i >= length) break;
          code = string.charCodeAt(i);
          if (code >= 128) break;
          bytes[p++] = code;
          i++;
          if (i >= length) break;
          code = string.charCodeAt(i);
          if (code >= 128) break;
          bytes[p++] = code;
          i++;
          if (i >= length) break;
          code = string.charCodeAt(i);
          if (code >= 128) break;
          bytes[p++] = code;
          i++;
          if (i >= length) break;
          code = string.charCodeAt(i);
          if (code >= 128) break;
          bytes[p++] = code;
        }
        if (i >= length) break;
      }
      if (small) {
        if (p !== i) throw new Error("Unreachable");
        const bytesNew = new Uint8Array(p + (length - i) * 3);
        bytesNew.set(bytes);
        bytes = bytesNew;
        small = false;
      }
      if (code >= 55296 && code < 57344) {
        if (code > 56319 || i + 1 >= length) {
          if (!loose) throw new TypeError(E_STRICT_UNICODE);
          bytes[p++] = 239;
          bytes[p++] = 191;
          bytes[p++] = 189;
          continue;
        }
        const next = string.charCodeAt(i + 1);
        if (next >= 56320 && next < 57344) {
          const codePoint = (code - 55296 << 10 | next - 56320) + 65536;
          bytes[p++] = codePoint >> 18 | 240;
          bytes[p++] = codePoint >> 12 & 63 | 128;
          bytes[p++] = codePoint >> 6 & 63 | 128;
          bytes[p++] = codePoint & 63 | 128;
          i++;
        } else {
          if (!loose) throw new TypeError(E_STRICT_UNICODE);
          bytes[p++] = 239;
          bytes[p++] = 191;
          bytes[p++] = 189;
        }
        continue;
      }
      if (code < 2048) {
        bytes[p++] = code >> 6 | 192;
        bytes[p++] = code & 63 | 128;
      } else {
        bytes[p++] = code >> 12 | 224;
        bytes[p++] = code >> 6 & 63 | 128;
        bytes[p++] = code & 63 | 128;
      }
    }
    return bytes.length === p ? bytes : bytes.slice(0, p);
  }

  // node_modules/@exodus/bytes/utf8.js
  var decoderLoose = nativeDecoder;
  var decoderFatal = nativeDecoder ? new TextDecoder("utf-8", { ignoreBOM: true, fatal: true }) : null;
  var { isWellFormed: isWellFormed2 } = String.prototype;
  function deLoose(str, loose, res) {
    if (loose || str.length === res.length) return res;
    if (isWellFormed2) {
      if (isWellFormed2.call(str)) return res;
      throw new TypeError(E_STRICT_UNICODE);
    }
    let start = 0;
    const last = res.length - 3;
    while (start <= last) {
      const pos = res.indexOf(239, start);
      if (pos === -1 || pos > last) break;
      start = pos + 1;
      if (res[pos + 1] === 191 && res[pos + 2] === 189) {
        if (decodeFast && !nativeDecoder && str.length < 1e7) {
          try {
            if (encodeURI(str) !== null) return res;
          } catch {
          }
        } else if (str === decode4(res)) return res;
        throw new TypeError(E_STRICT_UNICODE);
      }
    }
    return res;
  }
  function encode2(str, loose = false) {
    if (typeof str !== "string") throw new TypeError(E_STRING);
    if (str.length === 0) return new Uint8Array();
    if (nativeEncoder || !encode) return deLoose(str, loose, nativeEncoder.encode(str));
    return encode(str, loose);
  }
  function decode4(arr, loose = false) {
    assertU8(arr);
    if (arr.byteLength === 0) return "";
    if (nativeDecoder || !decodeFast) {
      return loose ? decoderLoose.decode(arr) : decoderFatal.decode(arr);
    }
    return decodeFast(arr, loose);
  }
  var utf8fromStringLoose = (str, format = "uint8") => fromUint8(encode2(str, true), format);
  var utf8toString = (arr) => decode4(arr, false);
  var utf8toStringLoose = (arr) => decode4(arr, true);

  // node_modules/@exodus/bytes/fallback/single-byte.encodings.js
  var r = 65533;
  var i2 = [189, 148, 0, 0, 63, 0, 116, 64, 0, 68, 0, 78, 0, 78, 0, 0, 63, 64, 114, 117, 0, 0, 123, 0, 0, 128, 149, 0, 149, 0, 0, 132, 0, 117, 0, 0, 32, 0, 85, 33, 0, 37, 0, 47, 0, 47, 0, 0, 32, 33, 83, 86, 0, 0, 92, 0, 0, 97, 118, 0, 118, 0, 0, 101, 474];
  var iB = [[58, 3424], [4, r], [29, 3424], [4, r]];
  var i9 = [[47], 78, [12], 83, 128, [17], 47, [12], 52, 97];
  var w1 = [8236, 0, 8088, 0, 8090, 8097, 8090, 8090, 0, 8103];
  var w2 = [8236, 0, 8088, 271, 8090, 8097, 8090, 8090, 574, 8103];
  var w7 = [64, 0, 157, [4], 39, 68, 109, 62, 67, 0, 0, 82, 75, 68, 0, 175, 75, 86, 105, 92, 108, 144, 114, 115, 0, 120, [3], 154, 104, 128, 143, 0, 158, 159, 0, 37, 78, 31, 36, 0, 0, 51, 44, 37, 0, 144, 44, 55, 74, 61, 77, 113, 83, 84, 0, 89, [3], 123, 73, 97, 112, 0, 127, 128];
  var w8 = [8071, 8071, 8073, 8073, 8077, 8061, 8061];
  var k8b = [-22, 910, 879, 879, 899, 880, 880, 894, 876, 893, [8, 879], 894, [4, 878], 864, 859, 884, 882, 861, 877, 881, 876, 873, 875, 846, 815, 815, 835, 816, 816, 830, 812, 829, [8, 815], 830, [4, 814], 800, 795, 820, 818, 797, 813, 817, 812, 809, 811];
  var k8a = [9344, 9345, 9354, 9357, 9360, 9363, 9366, 9373, 9380, 9387, 9394, 9461, 9464, 9467, 9470, [4, 9473], 8845, 9484, 8580, 8580, 8625, 8652, 8652, 6, 8838, 20, 21, 25, 88, [3, 9392], 942];
  var maps = {
    ibm866: [[48, 912], [3, 9441], ...[29, 62, 122, 122, 109, 107, 120, 101, 106, 111, 109, 107, 31, 34, 65, 56, 39, 10, 69, 102, 102, 96, 89, 109, 105, 98, 81, 108, 102, 102, 97, 97, 84, 82, 75, 75, 98, 96, 13, 0, 123, 118, 125, 128, 111].map((x) => x + 9266), [16, 864], 785, 864, 786, 865, 787, 866, 792, 871, -72, 8480, -67, 8479, 8218, -89, 9378, -95],
    "koi8-u": [...k8a, 944, 9391, 944, 944, [5, 9391], 996, 944, [4, 9391], 846, 848, 9390, 848, 848, [5, 9390], 979, 848, ...k8b],
    "koi8-r": [...k8a, [15, 9391], 846, [11, 9390], ...k8b],
    macintosh: [68, 68, 69, 70, 77, 81, 86, 90, 88, 89, 90, 88, 89, 90, 91, 89, 90, 90, 91, 89, 90, 90, 91, 92, 90, 91, 92, 90, 94, 92, 93, 93, 8064, 15, 0, 0, 3, 8061, 16, 56, 6, 0, 8312, 9, -4, 8627, 24, 41, 8558, 0, 8626, 8626, -15, 0, 8524, 8538, 8535, 775, 8561, -17, -2, 748, 40, 57, -1, -32, -22, 8535, 206, 8579, 8512, -28, -13, 8029, -42, -11, -9, 8, 132, 132, 8003, 8003, 8010, 8010, 8004, 8004, 33, 9459, 39, 159, 8042, 8145, 8029, 8029, 64035, 64035, 8001, -42, 7992, 7995, 8012, -35, -28, -38, -29, -33, [3, -29], -33, -27, -27, 63503, -31, -24, -24, -27, 60, 464, 485, -73, [3, 479], -68, 480, 477, 456],
    "x-mac-cyrillic": [[32, 912], 8064, 15, 1006, 0, 3, 8061, 16, 863, 6, 0, 8312, 855, 934, 8627, 853, 932, 8558, 0, 8626, 8626, 930, 0, 987, 849, 844, 923, 845, 924, 845, 924, 844, 923, 920, 836, -22, 8535, 206, 8579, 8512, -28, -13, 8029, -42, 832, 911, 831, 910, 902, 8003, 8003, 8010, 8010, 8004, 8004, 33, 8007, 822, 901, 821, 900, 8250, 804, 883, 880, [31, 848], 8109],
    "windows-874": [8236, [4], 8097, [11], ...w8, [9], ...iB]
  };
  [
    [...w1, 214, 8110, 206, 215, 239, 234, 0, ...w8, 0, 8329, 199, 8095, 191, 200, 224, 219, 0, 550, 566, 158, 0, 95, [4], 180, [4], 204, 0, 0, 553, 143, [5], 76, 165, 0, 129, 544, 128, ...i2],
    [898, 898, 8088, 976, 8090, 8097, 8090, 8090, 8228, 8103, 895, 8110, 894, 895, 893, 896, 962, ...w8, 0, 8329, 959, 8095, 958, 959, 957, 960, 0, 877, 956, 869, 0, 1003, 0, 0, 857, 0, 858, [4], 856, 0, 0, 852, 931, 989, [3], 921, 8285, 922, 0, 924, 840, 919, 920, [64, 848]],
    [...w2, 214, 8110, 198, 0, 239, 0, 0, ...w8, 580, 8329, 199, 8095, 183, 0, 224, 217],
    [8236, 0, 8088, 271, 8090, 8097, 8090, 8090, 0, 8103, 0, 8110, [5], ...w8, 0, 8329, 0, 8095, [5], 740, 740, [7], r, [4], 8038, [4], 720, [3], [3, 720], 0, 720, 0, [20, 720], r, [44, 720], r],
    [...w2, 214, 8110, 198, [4], ...w8, 580, 8329, 199, 8095, 183, 0, 0, 217, 0, ...i9],
    [...w2, 0, 8110, [5], ...w8, 580, 8329, 0, 8095, [8], 8198, [5], 45, [15], 61, [5], [20, 1264], [5, 1308], [7, r], [27, 1264], r, r, 7953, 7953, r],
    [8236, 1533, 8088, 271, 8090, 8097, 8090, 8090, 574, 8103, 1519, 8110, 198, 1529, 1546, 1529, 1567, ...w8, 1553, 8329, 1527, 8095, 183, 8047, 8047, 1563, 0, 1387, [8], 1556, [15], 1377, [4], 1376, 1537, [22, 1376], 0, [4, 1375], [4, 1380], 0, 1379, 0, [4, 1378], [5], 1373, 1373, 0, 0, [4, 1371], 0, 1370, 1370, 0, 1369, 0, 1368, 0, 0, 7953, 7953, 1491],
    [...w1, 0, 8110, 0, 27, 569, 41, 0, ...w8, 0, 8329, 0, 8095, 0, 18, 573, 0, 0, r, [3], r, 0, 0, 48, 0, 172, [4], 23, [8], ...w7, 474],
    [...w2, 0, 8110, 198, [4], ...w8, 580, 8329, 0, 8095, 183, 0, 0, 217, [35], 63, [8], 564, [3], 64, 0, 567, 0, 0, 203, [7], 210, 549, [4], 32, [8], 533, [3], 33, 0, 561, 0, 0, 172, [7], 179, 8109]
  ].forEach((m, i) => {
    maps[`windows-${i + 1250}`] = m;
  });
  [
    [],
    // Actual Latin1 / Unicode subset, non-WHATWG, which maps iso-8859-1 to windows-1252
    [99, 566, 158, 0, 152, 180, 0, 0, 183, 180, 185, 205, 0, 207, 204, 0, 84, 553, 143, 0, 137, 165, 528, 0, 168, 165, 170, 190, 544, 192, ...i2],
    [133, 566, 0, 0, r, 126, 0, 0, 135, 180, 115, 136, 0, r, 204, 0, 118, [4], 111, 0, 0, 120, 165, 100, 121, 0, r, 189, [3], r, 0, 69, 66, [9], r, [4], 75, 0, 0, 68, [4], 143, 126, [4], r, 0, 38, 35, [9], r, [4], 44, 0, 0, 37, [4], 112, 95, 474],
    [99, 150, 179, 0, 131, 149, 0, 0, 183, 104, 119, 186, 0, 207, 0, 0, 84, 553, 164, 0, 116, 134, 528, 0, 168, 89, 104, 171, 141, 192, 140, 64, [6], 103, 68, 0, 78, 0, 74, 0, 0, 91, 64, 116, 122, 99, [5], 153, [3], 139, 140, 0, 33, [6], 72, 37, 0, 47, 0, 43, 0, 0, 60, 33, 85, 91, 68, [5], 122, [3], 108, 109, 474],
    [[12, 864], 0, [66, 864], 8230, [12, 864], -86, 864, 864],
    [[3, r], 0, [7, r], 1376, 0, [13, r], 1376, [3, r], 1376, r, [26, 1376], [5, r], [19, 1376], [13, r]],
    [8055, 8055, 0, 8200, 8202, [4], 720, [3], r, 8038, [4], [3, 720], 0, [3, 720], 0, 720, 0, [20, 720], r, [44, 720], r],
    [r, [8], 45, [15], 61, [4], [32, r], 7992, [27, 1264], r, r, 7953, 7953, r],
    i9,
    // non-WHATWG, which maps iso-8859-9 to windows-1254
    [99, 112, 127, 134, 131, 144, 0, 147, 103, 182, 187, 209, 0, 188, 155, 0, 84, 97, 112, 119, 116, 129, 0, 132, 88, 167, 172, 194, 8024, 173, 140, 64, [6], 103, 68, 0, 78, 0, 74, [4], 116, 122, [4], 145, 0, 153, [6], 33, [6], 72, 37, 0, 47, 0, 43, [4], 85, 91, [4], 114, 0, 122, [5], 57],
    iB,
    // non-WHATWG, which maps iso-8859-11 to windows-874
    null,
    // no 12
    [8060, [3], 8057, 0, 0, 48, 0, 172, [4], 23, [4], 8040, [3], ...w7, 7962],
    [7521, 7521, 0, 102, 102, 7524, 0, 7640, 0, 7640, 7520, 7750, 0, 0, 201, 7534, 7534, 110, 110, 7564, 7564, 0, 7583, 7625, 7582, 7625, 7589, 7735, 7623, 7623, 7586, [16], 164, [6], 7571, [6], 152, [17], 133, [6], 7540, [6], 121],
    [[3], 8200, 0, 186, 0, 185, [11], 201, [3], 198, [3], 150, 150, 186],
    [99, 99, 158, 8200, 8057, 186, 0, 185, 0, 366, 0, 205, 0, 204, 204, 0, 0, 90, 143, 201, 8040, 0, 0, 198, 84, 351, 0, 150, 150, 186, 189, [3], 63, 0, 65, [10], 64, 114, [3], 123, 0, 131, 152, [4], 59, 316, [4], 32, 0, 34, [10], 33, 83, [3], 92, 0, 100, 121, [4], 28, 285]
  ].forEach((m, i) => {
    if (m) maps[`iso-8859-${i + 1}`] = [[33], ...m];
  });
  var single_byte_encodings_default = maps;

  // node_modules/@exodus/bytes/fallback/single-byte.js
  var E_STRICT3 = "Input is not well-formed for this encoding";
  var xUserDefined = "x-user-defined";
  var iso8i = "iso-8859-8-i";
  var assertEncoding = (encoding) => {
    if (Object.hasOwn(single_byte_encodings_default, encoding) || encoding === xUserDefined || encoding === iso8i) return;
    throw new RangeError("Unsupported encoding");
  };
  var r2 = 65533;
  function getEncoding(encoding) {
    assertEncoding(encoding);
    if (encoding === xUserDefined) return Array.from({ length: 128 }, (_, i) => 63360 + i);
    if (encoding === iso8i) encoding = "iso-8859-8";
    const enc = single_byte_encodings_default[encoding];
    const deltas = enc.flatMap((x) => Array.isArray(x) ? new Array(x[0]).fill(x[1] ?? 0) : x);
    return deltas.map((x, i) => x === r2 ? x : x + 128 + i);
  }
  var decoders = /* @__PURE__ */ new Map();
  function encodingDecoder(encoding) {
    const cached = decoders.get(encoding);
    if (cached) return cached;
    const isLatin1 = encoding === "iso-8859-1";
    if (isLatin1 && !nativeDecoder) return (arr, loose = false) => decodeLatin1(arr);
    let strings;
    const codes = getEncoding(encoding);
    const incomplete = codes.includes(r2);
    const decoder = (arr, loose = false) => {
      if (!strings) {
        const allCodes = Array.from({ length: 128 }, (_, i) => i).concat(codes);
        while (allCodes.length < 256) allCodes.push(allCodes.length);
        strings = allCodes.map((c) => String.fromCharCode(c));
      }
      const prefixLen = asciiPrefix(arr);
      if (prefixLen === arr.length) return decodeAscii(arr);
      if (isLatin1) return decodeLatin1(arr);
      const prefix = decodeLatin1(arr, 0, prefixLen);
      const suffix = decode2string(arr, prefix.length, arr.length, strings);
      if (!loose && incomplete && suffix.includes("�")) throw new TypeError(E_STRICT3);
      return prefix + suffix;
    };
    decoders.set(encoding, decoder);
    return decoder;
  }

  // node_modules/@exodus/bytes/single-byte.js
  var { TextDecoder: TextDecoder2, btoa } = globalThis;
  var windows1252works;
  var skipNative = /* @__PURE__ */ new Set([
    "iso-8859-1",
    "iso-8859-9",
    "iso-8859-11",
    // non-WHATWG
    "iso-8859-6",
    "iso-8859-8",
    "iso-8859-8-i",
    // slow in all 3 engines
    "iso-8859-16"
    // iso-8859-16 is somehow broken in WebKit, at least on CI
  ]);
  function shouldUseNative(enc) {
    if (enc === "windows-1252") {
      if (windows1252works === void 0) {
        windows1252works = false;
        try {
          const u = new Uint8Array(9);
          u[8] = 128;
          windows1252works = new TextDecoder2(enc).decode(u).codePointAt(8) === 8364;
        } catch {
        }
      }
      return windows1252works;
    }
    return !skipNative.has(enc);
  }
  function createSinglebyteDecoder(encoding, loose = false) {
    if (typeof loose !== "boolean") throw new TypeError("loose option should be boolean");
    assertEncoding(encoding);
    if (nativeDecoderLatin1 && shouldUseNative(encoding)) {
      try {
        const decoder = new TextDecoder2(encoding, { fatal: !loose });
        return (arr) => {
          assertU8(arr);
          if (arr.byteLength === 0) return "";
          return decoder.decode(arr);
        };
      } catch {
      }
    }
    const jsDecoder = encodingDecoder(encoding);
    return (arr) => {
      assertU8(arr);
      if (arr.byteLength === 0) return "";
      return jsDecoder(arr, loose);
    };
  }

  // node_modules/@exodus/bytes/fallback/encoding.labels.js
  var labels = {
    "utf-8": ["unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf8", "x-unicode20utf8"],
    "utf-16be": ["unicodefffe"],
    "utf-16le": ["csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "utf-16"],
    "iso-8859-2": ["iso-ir-101"],
    "iso-8859-3": ["iso-ir-109"],
    "iso-8859-4": ["iso-ir-110"],
    "iso-8859-5": ["csisolatincyrillic", "cyrillic", "iso-ir-144"],
    "iso-8859-6": ["arabic", "asmo-708", "csiso88596e", "csiso88596i", "csisolatinarabic", "ecma-114", "iso-8859-6-e", "iso-8859-6-i", "iso-ir-127"],
    "iso-8859-7": ["csisolatingreek", "ecma-118", "elot_928", "greek", "greek8", "iso-ir-126", "sun_eu_greek"],
    "iso-8859-8": ["csiso88598e", "csisolatinhebrew", "hebrew", "iso-8859-8-e", "iso-ir-138", "visual"],
    "iso-8859-8-i": ["csiso88598i", "logical"],
    "iso-8859-16": [],
    "koi8-r": ["cskoi8r", "koi", "koi8", "koi8_r"],
    "koi8-u": ["koi8-ru"],
    "windows-874": ["dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620"],
    ibm866: ["866", "cp866", "csibm866"],
    "x-mac-cyrillic": ["x-mac-ukrainian"],
    macintosh: ["csmacintosh", "mac", "x-mac-roman"],
    gbk: ["chinese", "csgb2312", "csiso58gb231280", "gb2312", "gb_2312", "gb_2312-80", "iso-ir-58", "x-gbk"],
    gb18030: [],
    big5: ["big5-hkscs", "cn-big5", "csbig5", "x-x-big5"],
    "euc-jp": ["cseucpkdfmtjapanese", "x-euc-jp"],
    shift_jis: ["csshiftjis", "ms932", "ms_kanji", "shift-jis", "sjis", "windows-31j", "x-sjis"],
    "euc-kr": ["cseuckr", "csksc56011987", "iso-ir-149", "korean", "ks_c_5601-1987", "ks_c_5601-1989", "ksc5601", "ksc_5601", "windows-949"],
    "iso-2022-jp": ["csiso2022jp"],
    replacement: ["csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext", "iso-2022-kr"],
    "x-user-defined": []
  };
  for (const i of [10, 13, 14, 15]) labels[`iso-8859-${i}`] = [`iso8859-${i}`, `iso8859${i}`];
  for (const i of [2, 6, 7]) labels[`iso-8859-${i}`].push(`iso_8859-${i}:1987`);
  for (const i of [3, 4, 5, 8]) labels[`iso-8859-${i}`].push(`iso_8859-${i}:1988`);
  for (let i = 2; i < 9; i++) labels[`iso-8859-${i}`].push(`iso8859-${i}`, `iso8859${i}`, `iso_8859-${i}`);
  for (let i = 2; i < 5; i++) labels[`iso-8859-${i}`].push(`csisolatin${i}`, `l${i}`, `latin${i}`);
  for (let i = 0; i < 9; i++) labels[`windows-125${i}`] = [`cp125${i}`, `x-cp125${i}`];
  labels["windows-1252"].push("ansi_x3.4-1968", "ascii", "cp819", "csisolatin1", "ibm819", "iso-8859-1", "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1", "us-ascii");
  labels["windows-1254"].push("csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9", "iso88599", "iso_8859-9", "iso_8859-9:1989", "l5", "latin5");
  labels["iso-8859-10"].push("csisolatin6", "iso-ir-157", "l6", "latin6");
  labels["iso-8859-15"].push("csisolatin9", "iso_8859-15", "l9");
  var encoding_labels_default = labels;

  // node_modules/@exodus/bytes/fallback/encoding.api.js
  function isAnyArrayBuffer(x) {
    if (x instanceof ArrayBuffer) return true;
    if (globalThis.SharedArrayBuffer && x instanceof SharedArrayBuffer) return true;
    if (!x || typeof x.byteLength !== "number") return false;
    const s = Object.prototype.toString.call(x);
    return s === "[object ArrayBuffer]" || s === "[object SharedArrayBuffer]";
  }
  function fromSource(x) {
    if (x instanceof Uint8Array) return x;
    if (ArrayBuffer.isView(x)) return new Uint8Array(x.buffer, x.byteOffset, x.byteLength);
    if (isAnyArrayBuffer(x)) {
      if ("detached" in x) return x.detached === true ? new Uint8Array() : new Uint8Array(x);
      try {
        return new Uint8Array(x);
      } catch {
        return new Uint8Array();
      }
    }
    throw new TypeError("Argument must be a SharedArrayBuffer, ArrayBuffer or ArrayBufferView");
  }

  // node_modules/@exodus/bytes/fallback/encoding.util.js
  function unfinishedBytes(u, len, enc) {
    switch (enc) {
      case "utf-8": {
        let p = 0;
        while (p < 2 && p < len && (u[len - p - 1] & 192) === 128) p++;
        if (p === len) return 0;
        const l = u[len - p - 1];
        if (l < 194 || l > 244) return 0;
        if (p === 0) return 1;
        if (l < 224 || l < 240 && p >= 2) return 0;
        const lower = l === 240 ? 144 : l === 224 ? 160 : 128;
        const upper = l === 244 ? 143 : l === 237 ? 159 : 191;
        const n = u[len - p];
        return n >= lower && n <= upper ? p + 1 : 0;
      }
      case "utf-16le":
      case "utf-16be": {
        const p = len % 2;
        if (len < 2) return p;
        const l = len - p - 1;
        const last = enc === "utf-16le" ? u[l] << 8 ^ u[l - 1] : u[l - 1] << 8 ^ u[l];
        return last >= 55296 && last < 56320 ? p + 2 : p;
      }
    }
    throw new Error("Unsupported encoding");
  }
  function mergePrefix(u, chunk, enc) {
    if (u.length === 0) return chunk;
    const cl = chunk.length;
    if (u.length < 3) {
      const a = new Uint8Array(cl + u.length);
      a.set(chunk);
      a.set(u, cl);
      return a;
    }
    const t = new Uint8Array(cl + 3);
    t.set(chunk);
    t.set(u.subarray(0, 3), cl);
    for (let i = 1; i <= 3; i++) {
      const unfinished = unfinishedBytes(t, cl + i, enc);
      if (unfinished <= i) {
        const add = i - unfinished;
        return add > 0 ? t.subarray(0, cl + add) : chunk;
      }
    }
  }

  // node_modules/@exodus/bytes/fallback/encoding.js
  var E_ENCODING = "Unknown encoding";
  var E_MULTI = "import '@exodus/bytes/encoding.js' for legacy multi-byte encodings support";
  var E_OPTIONS = 'The "options" argument must be of type object';
  var replacementChar = "�";
  var multibyteSet = /* @__PURE__ */ new Set(["big5", "euc-kr", "euc-jp", "iso-2022-jp", "shift_jis", "gbk", "gb18030"]);
  var createMultibyteDecoder;
  var labelsMap;
  function normalizeEncoding(label) {
    if (label === "utf-8" || label === "utf8" || label === "UTF-8" || label === "UTF8") return "utf-8";
    if (label === "windows-1252" || label === "ascii" || label === "latin1") return "windows-1252";
    if (/[^\w\t\n\f\r .:-]/i.test(label)) return null;
    const low = `${label}`.trim().toLowerCase();
    if (Object.hasOwn(encoding_labels_default, low)) return low;
    if (!labelsMap) {
      labelsMap = /* @__PURE__ */ new Map();
      for (const [name, aliases] of Object.entries(encoding_labels_default)) {
        for (const alias of aliases) labelsMap.set(alias, name);
      }
    }
    const mapped = labelsMap.get(low);
    if (mapped) return mapped;
    return null;
  }
  var isMultibyte = (enc) => multibyteSet.has(enc);
  var define = (obj, key, value) => Object.defineProperty(obj, key, { value, writable: false });
  function isAnyUint8Array(x) {
    if (x instanceof Uint8Array) return true;
    if (!x || !ArrayBuffer.isView(x) || x.BYTES_PER_ELEMENT !== 1) return false;
    return Object.prototype.toString.call(x) === "[object Uint8Array]";
  }
  function unicodeDecoder(encoding, loose) {
    if (encoding === "utf-8") return loose ? utf8toStringLoose : utf8toString;
    const form = encoding === "utf-16le" ? "uint8-le" : "uint8-be";
    return loose ? (u) => utf16toStringLoose(u, form) : (u) => utf16toString(u, form);
  }
  var TextDecoder3 = class {
    #decode;
    #unicode;
    #multibyte;
    #chunk;
    #canBOM;
    constructor(encoding = "utf-8", options = {}) {
      if (typeof options !== "object") throw new TypeError(E_OPTIONS);
      const enc = normalizeEncoding(encoding);
      if (!enc || enc === "replacement") throw new RangeError(E_ENCODING);
      define(this, "encoding", enc);
      define(this, "fatal", !!options.fatal);
      define(this, "ignoreBOM", !!options.ignoreBOM);
      this.#unicode = enc === "utf-8" || enc === "utf-16le" || enc === "utf-16be";
      this.#multibyte = !this.#unicode && isMultibyte(enc);
      this.#canBOM = this.#unicode && !this.ignoreBOM;
    }
    get [Symbol.toStringTag]() {
      return "TextDecoder";
    }
    decode(input, options = {}) {
      if (typeof options !== "object") throw new TypeError(E_OPTIONS);
      const stream = !!options.stream;
      let u = input === void 0 ? new Uint8Array() : fromSource(input);
      const empty = u.length === 0;
      if (empty && stream) return "";
      if (this.#unicode) {
        let prefix;
        if (this.#chunk) {
          const merged = mergePrefix(u, this.#chunk, this.encoding);
          if (u.length < 3) {
            u = merged;
          } else {
            prefix = merged;
            const add = prefix.length - this.#chunk.length;
            if (add > 0) u = u.subarray(add);
          }
          this.#chunk = null;
        } else if (empty) {
          this.#canBOM = !this.ignoreBOM;
          return "";
        }
        let suffix = "";
        if (stream || !this.fatal && this.encoding !== "utf-8") {
          const trail = unfinishedBytes(u, u.byteLength, this.encoding);
          if (trail > 0) {
            if (stream) {
              this.#chunk = Uint8Array.from(u.subarray(-trail));
            } else {
              suffix = replacementChar;
            }
            u = u.subarray(0, -trail);
          }
        }
        let seenBOM = false;
        if (this.#canBOM) {
          const bom = this.#findBom(prefix ?? u);
          if (bom) {
            seenBOM = true;
            if (prefix) {
              prefix = prefix.subarray(bom);
            } else {
              u = u.subarray(bom);
            }
          }
        } else if (!stream && !this.ignoreBOM) {
          this.#canBOM = true;
        }
        if (!this.#decode) this.#decode = unicodeDecoder(this.encoding, !this.fatal);
        try {
          const res = (prefix ? this.#decode(prefix) : "") + this.#decode(u) + suffix;
          if (stream && (seenBOM || res.length > 0)) this.#canBOM = false;
          return res;
        } catch (err) {
          this.#chunk = null;
          throw err;
        }
      } else if (this.#multibyte) {
        if (!createMultibyteDecoder) throw new Error(E_MULTI);
        if (!this.#decode) this.#decode = createMultibyteDecoder(this.encoding, !this.fatal);
        return this.#decode(u, stream);
      } else {
        if (!this.#decode) this.#decode = createSinglebyteDecoder(this.encoding, !this.fatal);
        return this.#decode(u);
      }
    }
    #findBom(u) {
      switch (this.encoding) {
        case "utf-8":
          return u.byteLength >= 3 && u[0] === 239 && u[1] === 187 && u[2] === 191 ? 3 : 0;
        case "utf-16le":
          return u.byteLength >= 2 && u[0] === 255 && u[1] === 254 ? 2 : 0;
        case "utf-16be":
          return u.byteLength >= 2 && u[0] === 254 && u[1] === 255 ? 2 : 0;
      }
      throw new Error("Unreachable");
    }
  };
  var TextEncoder2 = class {
    constructor() {
      define(this, "encoding", "utf-8");
    }
    get [Symbol.toStringTag]() {
      return "TextEncoder";
    }
    encode(str = "") {
      if (typeof str !== "string") str = `${str}`;
      return utf8fromStringLoose(str);
    }
    encodeInto(str, target) {
      if (typeof str !== "string") str = `${str}`;
      if (!isAnyUint8Array(target)) throw new TypeError("Target must be an Uint8Array");
      if (target.buffer.detached) return { read: 0, written: 0 };
      const tlen = target.length;
      if (tlen < str.length) str = str.slice(0, tlen);
      let u8 = utf8fromStringLoose(str);
      let read;
      if (tlen >= u8.length) {
        read = str.length;
      } else if (u8.length === str.length) {
        if (u8.length > tlen) u8 = u8.subarray(0, tlen);
        read = u8.length;
      } else {
        u8 = u8.subarray(0, tlen);
        const unfinished = unfinishedBytes(u8, u8.length, "utf-8");
        if (unfinished > 0) u8 = u8.subarray(0, u8.length - unfinished);
        read = utf8toStringLoose(u8).length;
      }
      try {
        target.set(u8);
      } catch {
        return { read: 0, written: 0 };
      }
      return { read, written: u8.length };
    }
  };
  var E_NO_STREAMS = "TransformStream global not present in the environment";
  var TextDecoderStream = class {
    constructor(encoding = "utf-8", options = {}) {
      if (!globalThis.TransformStream) throw new Error(E_NO_STREAMS);
      const decoder = new TextDecoder3(encoding, options);
      const transform = new TransformStream({
        transform: (chunk, controller) => {
          const value = decoder.decode(fromSource(chunk), { stream: true });
          if (value) controller.enqueue(value);
        },
        flush: (controller) => {
          const value = decoder.decode();
          if (value) controller.enqueue(value);
        }
      });
      define(this, "encoding", decoder.encoding);
      define(this, "fatal", decoder.fatal);
      define(this, "ignoreBOM", decoder.ignoreBOM);
      define(this, "readable", transform.readable);
      define(this, "writable", transform.writable);
    }
    get [Symbol.toStringTag]() {
      return "TextDecoderStream";
    }
  };
  var TextEncoderStream = class {
    constructor() {
      if (!globalThis.TransformStream) throw new Error(E_NO_STREAMS);
      let lead;
      const transform = new TransformStream({
        // https://encoding.spec.whatwg.org/#encode-and-enqueue-a-chunk
        // Not identical in code, but reuses loose mode to have identical behavior
        transform: (chunk, controller) => {
          let s = String(chunk);
          if (s.length === 0) return;
          if (lead) {
            s = lead + s;
            lead = null;
          }
          const last = s.charCodeAt(s.length - 1);
          if ((last & 64512) === 55296) {
            lead = s[s.length - 1];
            s = s.slice(0, -1);
          }
          if (s) controller.enqueue(utf8fromStringLoose(s));
        },
        // https://encoding.spec.whatwg.org/#encode-and-flush
        flush: (controller) => {
          if (lead) controller.enqueue(Uint8Array.of(239, 191, 189));
        }
      });
      define(this, "encoding", "utf-8");
      define(this, "readable", transform.readable);
      define(this, "writable", transform.writable);
    }
    get [Symbol.toStringTag]() {
      return "TextEncoderStream";
    }
  };

  // ../../app/plugins/js/libs/src/text_encoder_decoder.js
  Object.assign(globalThis, { TextDecoder: TextDecoder3, TextEncoder: TextEncoder2 });
  if (typeof globalThis.ReadableStream !== "undefined") Object.assign(globalThis, { TextDecoderStream, TextEncoderStream });
})();
