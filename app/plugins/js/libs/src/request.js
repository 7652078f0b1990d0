// Request, Response and Headers from whatwg-fetch, and fetch() over the host's
// fetcher: the body is streamed through response.body or read whole, and an
// AbortSignal aborts the request at any stage.
import { Headers, Request, Response, DOMException as FetchDOMException } from 'whatwg-fetch';

const g = globalThis;
g.Headers = Headers;
g.Request = Request;
g.Response = Response;
if (typeof g.DOMException === 'undefined') g.DOMException = FetchDOMException;

function send(channel, arg) {
  return __veskjs_sendMessage(channel, JSON.stringify(arg === undefined ? null : arg));
}

function abortError(signal) {
  if (signal && signal.reason !== undefined) return signal.reason;
  return new g.DOMException('The operation was aborted.', 'AbortError');
}

function isFormData(body) {
  return body != null && typeof body === 'object' && body[Symbol.toStringTag] === 'FormData';
}

function isBlob(body) {
  return typeof g.Blob !== 'undefined' && body instanceof g.Blob;
}

const byteList = (bytes) => Array.from(bytes);

// The request body as the host takes it (text or byte values) and the
// content type it implies.
async function bodyOf(body) {
  if (body === undefined || body === null) return {};
  if (typeof body === 'string') return { body };
  if (isFormData(body)) {
    const blob = g.__twFormDataToBlob(body);
    return { body: byteList(new Uint8Array(await blob.arrayBuffer())), contentType: blob.type };
  }
  if (typeof g.URLSearchParams !== 'undefined' && body instanceof g.URLSearchParams)
    return { body: body.toString() };
  if (ArrayBuffer.isView(body))
    return { body: byteList(new Uint8Array(body.buffer, body.byteOffset, body.byteLength)) };
  if (body instanceof ArrayBuffer) return { body: byteList(new Uint8Array(body)) };
  if (isBlob(body)) return { body: byteList(new Uint8Array(await body.arrayBuffer())), contentType: body.type };
  return { body: String(body) };
}

function decodeUtf8(bytes) {
  if (typeof g.TextDecoder !== 'undefined') return new g.TextDecoder('utf-8').decode(bytes);
  return send('MP.uint8ListToString', byteList(bytes));
}

// A response whose body stays with the host until it is read.
class HostResponse extends Response {
  constructor(raw, signal) {
    const nullBody = raw.status === 204 || raw.status === 205 || raw.status === 304;
    super(null, { status: raw.status, statusText: '', headers: raw.headers });
    this.url = raw.url || '';
    this.redirected = false;
    this.cookies = raw.cookies;
    this._raw = raw;
    this._signal = signal;
    this._stream = null;
    this._nullBody = nullBody;
  }

  _take() {
    if (this.bodyUsed) return Promise.reject(new TypeError('Already read'));
    this.bodyUsed = true;
    return this._guard(this._raw.getBytes());
  }

  async _guard(promise) {
    try {
      return await promise;
    } catch (e) {
      if (this._signal && this._signal.aborted) throw abortError(this._signal);
      throw e;
    }
  }

  get body() {
    if (this._nullBody) return null;
    if (!this._stream) {
      const response = this;
      this._stream = new g.ReadableStream({
        async pull(controller) {
          response.bodyUsed = true;
          const chunk = await response._guard(response._raw.getChunk());
          if (chunk === null) controller.close();
          else controller.enqueue(chunk);
        },
        cancel() {
          response._raw.abort();
        },
      });
    }
    return this._stream;
  }

  async bytes() {
    return this._take();
  }

  async arrayBuffer() {
    const bytes = await this._take();
    return bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
  }

  async text() {
    return decodeUtf8(await this._take());
  }

  async json() {
    return JSON.parse(await this.text());
  }

  async blob() {
    const bytes = await this._take();
    return new g.Blob([bytes], { type: this.headers.get('content-type') || '' });
  }

  async formData() {
    throw new TypeError('Reading a response as FormData is not supported');
  }

  clone() {
    throw new TypeError('Responses from fetch cannot be cloned');
  }
}

async function fetch(input, init) {
  const options = init || {};
  const request = new Request(input, options);
  const signal = options.signal || request.signal;
  if (signal && signal.aborted) throw abortError(signal);

  const source = options.body !== undefined ? options.body : input instanceof Request ? input._bodyInit : undefined;
  const { body, contentType } = await bodyOf(source);
  const headers = {};
  request.headers.forEach((value, name) => {
    headers[name] = value;
  });
  if (contentType) headers['content-type'] = contentType;
  const hostOptions = { method: request.method, headers };
  if (options.redirect === 'manual') hostOptions.redirect = 'manual';
  if (body !== undefined && request.method !== 'GET' && request.method !== 'HEAD') hostOptions.body = body;

  const id = send('MP.BytesFetcher.new', null);
  let abortNow = () => send('MP.BytesFetcher.abort', { id });
  const onAbort = () => abortNow();
  if (signal) signal.addEventListener('abort', onAbort);
  try {
    const raw = await send('MP.BytesFetcher.fetch', { id, url: request.url, options: hostOptions });
    abortNow = () => raw.abort();
    const response = new HostResponse(raw, signal);
    response.redirected = Boolean(raw.url) && raw.url !== request.url;
    return response;
  } catch (e) {
    if (signal && signal.aborted) throw abortError(signal);
    throw e;
  } finally {
    send('MP.BytesFetcher.delete', { id });
  }
}

g.fetch = fetch;
