// Streams.js: a support library of the plugin runtime, built by scripts/build-js-libs.
(() => {
  var __defProp = Object.defineProperty;
  var __export = (target, all) => {
    for (var name in all)
      __defProp(target, name, { get: all[name], enumerable: true });
  };

  // node_modules/web-streams-polyfill/dist/ponyfill.mjs
  var ponyfill_exports = {};
  __export(ponyfill_exports, {
    ByteLengthQueuingStrategy: () => ByteLengthQueuingStrategy,
    CountQueuingStrategy: () => CountQueuingStrategy,
    ReadableByteStreamController: () => ReadableByteStreamController,
    ReadableStream: () => ReadableStream,
    ReadableStreamBYOBReader: () => ReadableStreamBYOBReader,
    ReadableStreamBYOBRequest: () => ReadableStreamBYOBRequest,
    ReadableStreamDefaultController: () => ReadableStreamDefaultController,
    ReadableStreamDefaultReader: () => ReadableStreamDefaultReader,
    TransformStream: () => TransformStream,
    TransformStreamDefaultController: () => TransformStreamDefaultController,
    WritableStream: () => WritableStream,
    WritableStreamDefaultController: () => WritableStreamDefaultController,
    WritableStreamDefaultWriter: () => WritableStreamDefaultWriter
  });
  /**
   * @license
   * web-streams-polyfill v4.5.1
   * Copyright 2026 Mattias Buelens, Diwank Singh Tomer and other contributors.
   * This code is released under the MIT license.
   * SPDX-License-Identifier: MIT
   */
  function e() {
  }
  var t = e;
  function n(e2) {
    return typeof e2 == `object` && !!e2 || typeof e2 == `function`;
  }
  var r = () => null;
  function i(e2, t2) {
    try {
      Object.defineProperty(e2, "name", { value: t2, configurable: true });
    } catch (e3) {
    }
  }
  var a = Promise;
  var o = Promise.resolve.bind(a);
  var s = Promise.prototype.then;
  var c = Promise.reject.bind(a);
  var l = o;
  function u(e2) {
    return new a(e2);
  }
  function d(e2) {
    return n(e2) ? u((t2) => t2(e2)) : o(e2);
  }
  function f(e2) {
    return c(e2);
  }
  function p(e2, t2, n2) {
    return s.call(e2, t2, n2);
  }
  function m(e2, t2, n2) {
    p(e2, t2, n2);
  }
  function h(e2, t2) {
    m(e2, t2, r);
  }
  function ee(e2, t2) {
    m(e2, void 0, t2);
  }
  function g(e2, t2, n2) {
    return p(e2, t2, n2);
  }
  function _(e2) {
    p(e2, void 0, r);
  }
  var v = (e2) => {
    if (typeof queueMicrotask == `function`) v = queueMicrotask;
    else {
      let e3 = d(void 0);
      v = (t2) => p(e3, t2);
    }
    return v(e2);
  };
  function y(e2, t2, n2) {
    if (typeof e2 != `function`) throw TypeError(`Argument is not a function`);
    return Function.prototype.apply.call(e2, t2, n2);
  }
  function b(e2, t2, n2) {
    try {
      return d(y(e2, t2, n2));
    } catch (e3) {
      return f(e3);
    }
  }
  var te = { _elements: [], _next: void 0 };
  var x = class {
    constructor() {
      this._cursor = 0, this._size = 0, this._front = te, this._back = te, this._cursor = 0, this._size = 0;
    }
    get length() {
      return this._size;
    }
    push(e2) {
      if (this._back === te) {
        let t3 = { _elements: [e2], _next: void 0 };
        this._front = t3, this._back = t3, this._cursor = 0, this._size = 1;
        return;
      }
      let t2 = this._back, n2 = t2;
      t2._elements.length === 16383 && (n2 = { _elements: [], _next: void 0 }), t2._elements.push(e2), n2 !== t2 && (this._back = n2, t2._next = n2), ++this._size;
    }
    shift() {
      let e2 = this._front, t2 = e2, n2 = this._cursor, r2 = n2 + 1, i2 = e2._elements, a2 = i2[n2];
      return r2 === 16384 && (t2 = e2._next, r2 = 0), --this._size, this._cursor = r2, e2 !== t2 && (this._front = t2), i2[n2] = void 0, a2;
    }
    forEach(e2) {
      let t2 = this._cursor, n2 = this._front, r2 = n2._elements;
      for (; (t2 !== r2.length || n2._next !== void 0) && !(t2 === r2.length && (n2 = n2._next, r2 = n2._elements, t2 = 0, r2.length === 0)); ) e2(r2[t2]), ++t2;
    }
    peek() {
      let e2 = this._front, t2 = this._cursor;
      return e2._elements[t2];
    }
  };
  var ne = /* @__PURE__ */ Symbol(`[[AbortSteps]]`);
  var re = /* @__PURE__ */ Symbol(`[[ErrorSteps]]`);
  var ie = /* @__PURE__ */ Symbol(`[[CancelSteps]]`);
  var ae = /* @__PURE__ */ Symbol(`[[PullSteps]]`);
  var oe = /* @__PURE__ */ Symbol(`[[CanPullSyncSteps]]`);
  var se = /* @__PURE__ */ Symbol(`[[ReleaseSteps]]`);
  function ce(e2, t2) {
    e2._ownerReadableStream = t2, t2._reader = e2, ge(e2), e2._stateChangeListener = void 0;
  }
  function le(e2, t2) {
    let n2 = e2._ownerReadableStream;
    return Z(n2, t2);
  }
  function S(e2) {
    let t2 = e2._ownerReadableStream;
    t2._state === `readable` ? e2._closedPromise !== void 0 && he(e2, pe()) : ge(e2), t2._readableStreamController[se](), t2._reader = void 0, e2._ownerReadableStream = void 0, e2._stateChangeListener = void 0;
  }
  function ue(e2, t2) {
    e2._stateChangeListener = t2;
  }
  function de(e2) {
    let t2 = e2._stateChangeListener;
    t2 !== void 0 && (e2._stateChangeListener = void 0, t2());
  }
  function fe(e2) {
    return TypeError(`Cannot ${e2} a stream using a released reader`);
  }
  function pe() {
    return TypeError(`Reader was released`);
  }
  function me(e2) {
    if (e2._closedPromise === void 0) {
      let t2 = e2._ownerReadableStream;
      if (t2 === void 0) e2._closedPromise = f(pe()), _(e2._closedPromise);
      else switch (t2._state) {
        case `readable`:
          e2._closedPromise = u((t3, n2) => {
            e2._closedPromise_resolve = t3, e2._closedPromise_reject = n2;
          });
          break;
        case `closed`:
          e2._closedPromise = l(void 0);
          break;
        case `errored`:
          e2._closedPromise = f(t2._storedError), _(e2._closedPromise);
      }
    }
    return e2._closedPromise;
  }
  function he(e2, t2) {
    e2._closedPromise_reject !== void 0 && (_(e2._closedPromise), e2._closedPromise_reject(t2), e2._closedPromise_resolve = void 0, e2._closedPromise_reject = void 0);
  }
  function ge(e2) {
    e2._closedPromise = void 0, e2._closedPromise_resolve = void 0, e2._closedPromise_reject = void 0;
  }
  function _e(e2) {
    e2._closedPromise_resolve !== void 0 && (e2._closedPromise_resolve(void 0), e2._closedPromise_resolve = void 0, e2._closedPromise_reject = void 0);
  }
  var ve = Number.isFinite || function(e2) {
    return typeof e2 == `number` && isFinite(e2);
  };
  var ye = Math.trunc || function(e2) {
    return e2 < 0 ? Math.ceil(e2) : Math.floor(e2);
  };
  function be(e2) {
    return typeof e2 == `object` || typeof e2 == `function`;
  }
  function C(e2, t2) {
    if (e2 !== void 0 && !be(e2)) throw TypeError(`${t2} is not an object.`);
  }
  function w(e2, t2) {
    if (typeof e2 != `function`) throw TypeError(`${t2} is not a function.`);
  }
  function xe(e2) {
    return typeof e2 == `object` && !!e2 || typeof e2 == `function`;
  }
  function Se(e2, t2) {
    if (!xe(e2)) throw TypeError(`${t2} is not an object.`);
  }
  function T(e2, t2, n2) {
    if (e2 === void 0) throw TypeError(`Parameter ${t2} is required in '${n2}'.`);
  }
  function Ce(e2, t2, n2) {
    if (e2 === void 0) throw TypeError(`${t2} is required in '${n2}'.`);
  }
  function we(e2) {
    return Number(e2);
  }
  function Te(e2) {
    return e2 === 0 ? 0 : e2;
  }
  function Ee(e2) {
    return Te(ye(e2));
  }
  function De(e2, t2) {
    let n2 = 9007199254740991, r2 = Number(e2);
    if (r2 = Te(r2), !ve(r2)) throw TypeError(`${t2} is not a finite number`);
    if (r2 = Ee(r2), r2 < 0 || r2 > n2) throw TypeError(`${t2} is outside the accepted range of 0 to ${n2}, inclusive`);
    return !ve(r2) || r2 === 0 ? 0 : r2;
  }
  function Oe(e2, t2) {
    if (!Y(e2)) throw TypeError(`${t2} is not a ReadableStream.`);
  }
  function E(e2) {
    return new ReadableStreamDefaultReader(e2);
  }
  function ke(e2, t2) {
    e2._reader._readRequests.push(t2);
  }
  function Ae(e2, t2, n2) {
    let r2 = e2._reader._readRequests.shift();
    n2 ? r2._closeSteps() : r2._chunkSteps(t2);
  }
  function je(e2) {
    return e2._reader._readRequests.length;
  }
  function Me(e2) {
    let t2 = e2._reader;
    return !(t2 === void 0 || !D(t2));
  }
  var ReadableStreamDefaultReader = class {
    constructor(e2) {
      if (T(e2, 1, `ReadableStreamDefaultReader`), Oe(e2, `First parameter`), X(e2)) throw TypeError(`This stream has already been locked for exclusive reading by another reader`);
      ce(this, e2), this._readRequests = new x();
    }
    get closed() {
      return D(this) ? me(this) : f(Re(`closed`));
    }
    cancel(e2 = void 0) {
      return D(this) ? this._ownerReadableStream === void 0 ? f(fe(`cancel`)) : le(this, e2) : f(Re(`cancel`));
    }
    read() {
      if (!D(this)) return f(Re(`read`));
      if (this._ownerReadableStream === void 0) return f(fe(`read from`));
      let e2 = Fe(this) ? new Pe() : new Ne();
      return O(this, e2), e2._promise;
    }
    releaseLock() {
      if (!D(this)) throw Re(`releaseLock`);
      this._ownerReadableStream !== void 0 && Ie(this);
    }
  };
  Object.defineProperties(ReadableStreamDefaultReader.prototype, { cancel: { enumerable: true }, read: { enumerable: true }, releaseLock: { enumerable: true }, closed: { enumerable: true } }), i(ReadableStreamDefaultReader.prototype.cancel, `cancel`), i(ReadableStreamDefaultReader.prototype.read, `read`), i(ReadableStreamDefaultReader.prototype.releaseLock, `releaseLock`), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(ReadableStreamDefaultReader.prototype, Symbol.toStringTag, { value: `ReadableStreamDefaultReader`, configurable: true });
  var Ne = class {
    constructor() {
      this._promise = u((e2, t2) => {
        this._resolvePromise = e2, this._rejectPromise = t2;
      });
    }
    _chunkSteps(e2) {
      this._resolvePromise({ value: e2, done: false });
    }
    _closeSteps() {
      this._resolvePromise({ value: void 0, done: true });
    }
    _errorSteps(e2) {
      this._rejectPromise(e2);
    }
  };
  var Pe = class {
    constructor() {
      this._promise = void 0;
    }
    _chunkSteps(e2) {
      this._promise = l({ value: e2, done: false });
    }
    _closeSteps() {
      this._promise = l({ value: void 0, done: true });
    }
    _errorSteps(e2) {
      this._promise = f(e2);
    }
  };
  function D(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_readRequests`) ? false : e2 instanceof ReadableStreamDefaultReader;
  }
  function O(e2, t2) {
    let n2 = e2._ownerReadableStream;
    n2._disturbed = true, n2._state === `closed` ? t2._closeSteps() : n2._state === `errored` ? t2._errorSteps(n2._storedError) : n2._readableStreamController[ae](t2);
  }
  function Fe(e2) {
    let t2 = e2._ownerReadableStream;
    return t2._state === `closed` || t2._state === `errored` || t2._readableStreamController[oe]();
  }
  function Ie(e2) {
    S(e2), Le(e2, pe());
  }
  function Le(e2, t2) {
    let n2 = e2._readRequests;
    e2._readRequests = new x(), n2.forEach((e3) => {
      e3._errorSteps(t2);
    });
  }
  function Re(e2) {
    return TypeError(`ReadableStreamDefaultReader.prototype.${e2} can only be used on a ReadableStreamDefaultReader`);
  }
  var ze;
  var Be;
  var Ve;
  var He;
  function Ue(e2) {
    return e2.slice();
  }
  function We(e2, t2, n2, r2, i2) {
    new Uint8Array(e2).set(new Uint8Array(n2, r2, i2), t2);
  }
  var k = (e2) => (k = typeof e2.transfer == `function` ? (e3) => e3.transfer() : typeof structuredClone == `function` ? (e3) => structuredClone(e3, { transfer: [e3] }) : (e3) => e3, k(e2));
  var A = (e2) => (A = typeof e2.detached == `boolean` ? (e3) => e3.detached : (e3) => e3.byteLength === 0, A(e2));
  function Ge(e2, t2, n2) {
    if (e2.slice) return e2.slice(t2, n2);
    let r2 = n2 - t2, i2 = new ArrayBuffer(r2);
    return We(i2, 0, e2, t2, r2), i2;
  }
  function Ke(e2, t2) {
    let n2 = e2[t2];
    if (n2 != null) {
      if (typeof n2 != `function`) throw TypeError(`${String(t2)} is not a function`);
      return n2;
    }
  }
  function qe(e2) {
    let t2 = { next() {
      let t3;
      try {
        t3 = $e(e2);
      } catch (e3) {
        return f(e3);
      }
      return Xe(t3);
    }, return(t3) {
      let r2;
      try {
        let n2 = Ke(e2.iterator, `return`);
        if (n2 === void 0) return d({ done: true, value: t3 });
        r2 = y(n2, e2.iterator, [t3]);
      } catch (e3) {
        return f(e3);
      }
      return n(r2) ? Xe(r2) : f(TypeError(`The iterator.return() method must return an object`));
    } };
    return { iterator: t2, nextMethod: t2.next, done: false };
  }
  var Je = (e2) => ({ done: true, value: e2 });
  var Ye = (e2) => ({ done: false, value: e2 });
  function Xe(e2) {
    try {
      let t2 = e2.done, n2 = e2.value;
      return p(l(n2), t2 ? Je : Ye);
    } catch (e3) {
      return f(e3);
    }
  }
  var Ze = (ze = (Be = Symbol.asyncIterator) == null ? (Ve = (He = Symbol).for) == null ? void 0 : Ve.call(He, `Symbol.asyncIterator`) : Be) == null ? `@@asyncIterator` : ze;
  function Qe(e2, t2 = `sync`, r2) {
    if (r2 === void 0) {
      if (t2 === `async`) {
        if (r2 = Ke(e2, Ze), r2 === void 0) return qe(Qe(e2, `sync`, Ke(e2, Symbol.iterator)));
      } else r2 = Ke(e2, Symbol.iterator);
    }
    if (r2 === void 0) throw TypeError(`The object is not iterable`);
    let i2 = y(r2, e2, []);
    if (!n(i2)) throw TypeError(`The iterator method must return an object`);
    return { iterator: i2, nextMethod: i2.next, done: false };
  }
  function $e(e2) {
    let t2 = y(e2.nextMethod, e2.iterator, []);
    if (!n(t2)) throw TypeError(`The iterator.next() method must return an object`);
    return t2;
  }
  var et = class {
    constructor(e2, t2) {
      this._ongoingPromise = void 0, this._isFinished = false, this._resolveRead = void 0, this._rejectRead = void 0, this._deliveryPending = false, this._deliveryChunk = void 0, this._deliveryResolve = void 0, this._reader = e2, this._preventCancel = t2, this._nextStepsCallback = () => this._nextSteps(), this._readExecutor = (e3, t3) => {
        this._resolveRead = e3, this._rejectRead = t3;
      }, this._deliverChunk = () => {
        let e3 = this._deliveryResolve, t3 = this._deliveryChunk;
        this._deliveryPending = false, this._deliveryChunk = void 0, this._deliveryResolve = void 0, e3({ value: t3, done: false });
      };
    }
    next() {
      return this._ongoingPromise = this._ongoingPromise === void 0 ? this._nextSteps() : g(this._ongoingPromise, this._nextStepsCallback, this._nextStepsCallback), this._ongoingPromise;
    }
    return(e2) {
      if (this._ongoingPromise === void 0) this._ongoingPromise = this._returnSteps(e2);
      else {
        let t2 = () => this._returnSteps(e2);
        this._ongoingPromise = g(this._ongoingPromise, t2, t2);
      }
      return this._ongoingPromise;
    }
    _nextSteps() {
      if (this._isFinished) return l({ value: void 0, done: true });
      let e2 = this._reader;
      if (this._resolveRead !== void 0 || this._deliveryPending) {
        let t3 = new tt(this);
        return O(e2, t3), t3._promise;
      }
      let t2 = u(this._readExecutor);
      return O(e2, this), t2;
    }
    _returnSteps(e2) {
      if (this._isFinished) return l({ value: e2, done: true });
      this._isFinished = true;
      let t2 = this._reader;
      if (!this._preventCancel) {
        let n2 = le(t2, e2);
        return S(t2), g(n2, () => ({ value: e2, done: true }));
      }
      return S(t2), d({ value: e2, done: true });
    }
    _chunk() {
      this._ongoingPromise = void 0;
    }
    _finish() {
      this._ongoingPromise = void 0, this._isFinished = true, S(this._reader);
    }
    _chunkSteps(e2) {
      let t2 = this._takeResolveRead();
      this._chunk(), this._deliveryPending = true, this._deliveryChunk = e2, this._deliveryResolve = t2, v(this._deliverChunk);
    }
    _closeSteps() {
      let e2 = this._takeResolveRead();
      this._finish(), e2({ value: void 0, done: true });
    }
    _errorSteps(e2) {
      let t2 = this._rejectRead;
      this._resolveRead = void 0, this._rejectRead = void 0, this._finish(), t2(e2);
    }
    _takeResolveRead() {
      let e2 = this._resolveRead;
      return this._resolveRead = void 0, this._rejectRead = void 0, e2;
    }
  };
  var tt = class {
    constructor(e2) {
      this._iterator = e2, this._promise = u((e3, t2) => {
        this._resolvePromise = e3, this._rejectPromise = t2;
      });
    }
    _chunkSteps(e2) {
      this._iterator._chunk(), v(() => this._resolvePromise({ value: e2, done: false }));
    }
    _closeSteps() {
      this._iterator._finish(), this._resolvePromise({ value: void 0, done: true });
    }
    _errorSteps(e2) {
      this._iterator._finish(), this._rejectPromise(e2);
    }
  };
  var nt = { next() {
    return it(this) ? this._asyncIteratorImpl.next() : f(at(`next`));
  }, return(e2) {
    return it(this) ? this._asyncIteratorImpl.return(e2) : f(at(`return`));
  }, [Ze]() {
    return this;
  } };
  Object.defineProperty(nt, Ze, { enumerable: false });
  function rt(e2, t2) {
    let n2 = new et(E(e2), t2), r2 = Object.create(nt);
    return r2._asyncIteratorImpl = n2, r2;
  }
  function it(e2) {
    if (!n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_asyncIteratorImpl`)) return false;
    try {
      return e2._asyncIteratorImpl instanceof et;
    } catch (e3) {
      return false;
    }
  }
  function at(e2) {
    return TypeError(`ReadableStreamAsyncIterator.${e2} can only be used on a ReadableSteamAsyncIterator`);
  }
  var ot = Number.isNaN || function(e2) {
    return e2 !== e2;
  };
  function st(e2) {
    return !(typeof e2 != `number` || ot(e2) || e2 < 0);
  }
  function ct(e2) {
    let t2 = Ge(e2.buffer, e2.byteOffset, e2.byteOffset + e2.byteLength);
    return new Uint8Array(t2);
  }
  function lt(e2) {
    let t2 = e2._queue.shift();
    return e2._queueTotalSize -= t2.size, e2._queueTotalSize < 0 && (e2._queueTotalSize = 0), t2.value;
  }
  function ut(e2, t2, size) {
    if (!st(size) || size === 1 / 0) throw RangeError(`Size must be a finite, non-NaN, non-negative number.`);
    e2._queue.push({ value: t2, size }), e2._queueTotalSize += size;
  }
  function dt(e2) {
    return e2._queue.peek().value;
  }
  function j(e2) {
    e2._queue = new x(), e2._queueTotalSize = 0;
  }
  function ft(e2) {
    return e2 === DataView;
  }
  function pt(e2) {
    return ft(e2.constructor);
  }
  function mt(e2) {
    return ft(e2) ? 1 : e2.BYTES_PER_ELEMENT;
  }
  var ReadableStreamBYOBRequest = class {
    constructor() {
      throw TypeError(`Illegal constructor`);
    }
    get view() {
      if (!ht(this)) throw Gt(`view`);
      return this._view;
    }
    respond(e2) {
      if (!ht(this)) throw Gt(`respond`);
      if (T(e2, 1, `respond`), e2 = De(e2, `First parameter`), this._associatedReadableByteStreamController === void 0) throw TypeError(`This BYOB request has been invalidated`);
      if (A(this._view.buffer)) throw TypeError(`The BYOB request's buffer has been detached and so cannot be used as a response`);
      Bt(this._associatedReadableByteStreamController, e2);
    }
    respondWithNewView(e2) {
      if (!ht(this)) throw Gt(`respondWithNewView`);
      if (T(e2, 1, `respondWithNewView`), !ArrayBuffer.isView(e2)) throw TypeError(`You can only respond with array buffer views`);
      if (this._associatedReadableByteStreamController === void 0) throw TypeError(`This BYOB request has been invalidated`);
      if (A(e2.buffer)) throw TypeError(`The given view's buffer has been detached and so cannot be used as a response`);
      Vt(this._associatedReadableByteStreamController, e2);
    }
  };
  Object.defineProperties(ReadableStreamBYOBRequest.prototype, { respond: { enumerable: true }, respondWithNewView: { enumerable: true }, view: { enumerable: true } }), i(ReadableStreamBYOBRequest.prototype.respond, `respond`), i(ReadableStreamBYOBRequest.prototype.respondWithNewView, `respondWithNewView`), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(ReadableStreamBYOBRequest.prototype, Symbol.toStringTag, { value: `ReadableStreamBYOBRequest`, configurable: true });
  var ReadableByteStreamController = class {
    constructor() {
      throw TypeError(`Illegal constructor`);
    }
    get byobRequest() {
      if (!M(this)) throw L(`byobRequest`);
      return Rt(this);
    }
    get desiredSize() {
      if (!M(this)) throw L(`desiredSize`);
      return zt(this);
    }
    close() {
      if (!M(this)) throw L(`close`);
      if (this._closeRequested) throw TypeError(`The stream has already been closed; do not close it again!`);
      let e2 = this._controlledReadableByteStream._state;
      if (e2 !== `readable`) throw TypeError(`The stream (in ${e2} state) is not in the readable state and cannot be closed`);
      F(this);
    }
    enqueue(e2) {
      if (!M(this)) throw L(`enqueue`);
      if (T(e2, 1, `enqueue`), !ArrayBuffer.isView(e2)) throw TypeError(`chunk must be an array buffer view`);
      if (e2.byteLength === 0) throw TypeError(`chunk must have non-zero byteLength`);
      if (e2.buffer.byteLength === 0) throw TypeError(`chunk's buffer must have non-zero byteLength`);
      if (this._closeRequested) throw TypeError(`stream is closed or draining`);
      let t2 = this._controlledReadableByteStream._state;
      if (t2 !== `readable`) throw TypeError(`The stream (in ${t2} state) is not in the readable state and cannot be enqueued to`);
      It(this, e2);
    }
    error(e2 = void 0) {
      if (!M(this)) throw L(`error`);
      I(this, e2);
    }
    [ie](e2) {
      gt(this), j(this);
      let t2 = this._cancelAlgorithm(e2);
      return Ft(this), t2;
    }
    [ae](e2) {
      let t2 = this._controlledReadableByteStream;
      if (this._queueTotalSize > 0) {
        Lt(this, e2);
        return;
      }
      let n2 = this._autoAllocateChunkSize;
      if (n2 !== void 0) {
        let t3;
        try {
          t3 = new ArrayBuffer(n2);
        } catch (t4) {
          e2._errorSteps(t4);
          return;
        }
        let r2 = { buffer: t3, bufferByteLength: n2, byteOffset: 0, byteLength: n2, bytesFilled: 0, minimumFill: 1, elementSize: 1, viewConstructor: Uint8Array, readerType: `default` };
        this._pendingPullIntos.push(r2);
      }
      ke(t2, e2), N(this);
    }
    [oe]() {
      return this._queueTotalSize > 0;
    }
    [se]() {
      if (this._pendingPullIntos.length > 0) {
        let e2 = this._pendingPullIntos.peek();
        e2.readerType = `none`, this._pendingPullIntos = new x(), this._pendingPullIntos.push(e2);
      }
    }
  };
  Object.defineProperties(ReadableByteStreamController.prototype, { close: { enumerable: true }, enqueue: { enumerable: true }, error: { enumerable: true }, byobRequest: { enumerable: true }, desiredSize: { enumerable: true } }), i(ReadableByteStreamController.prototype.close, `close`), i(ReadableByteStreamController.prototype.enqueue, `enqueue`), i(ReadableByteStreamController.prototype.error, `error`), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(ReadableByteStreamController.prototype, Symbol.toStringTag, { value: `ReadableByteStreamController`, configurable: true });
  function M(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_controlledReadableByteStream`) ? false : e2 instanceof ReadableByteStreamController;
  }
  function ht(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_associatedReadableByteStreamController`) ? false : e2 instanceof ReadableStreamBYOBRequest;
  }
  function N(e2) {
    if (!Pt(e2)) return;
    if (e2._pulling) {
      e2._pullAgain = true;
      return;
    }
    e2._pulling = true;
    let t2 = e2._pullFulfillCallback, n2 = e2._pullRejectCallback;
    t2 === void 0 && (t2 = () => (e2._pulling = false, e2._pullAgain && (e2._pullAgain = false, N(e2)), null), n2 = (t3) => (I(e2, t3), null), e2._pullFulfillCallback = t2, e2._pullRejectCallback = n2), m(e2._pullAlgorithm(), t2, n2);
  }
  function gt(e2) {
    Et(e2), e2._pendingPullIntos = new x();
  }
  function _t(e2, t2) {
    let n2 = false;
    e2._state === `closed` && (n2 = true);
    let r2 = yt(t2);
    t2.readerType === "default" ? Ae(e2, r2, n2) : Zt(e2, r2, n2);
  }
  function vt(e2, t2) {
    for (let n2 = 0; n2 < t2.length; ++n2) _t(e2, t2[n2]);
  }
  function yt(e2) {
    let t2 = e2.bytesFilled, n2 = e2.elementSize;
    return new e2.viewConstructor(e2.buffer, e2.byteOffset, t2 / n2);
  }
  function bt(e2, t2, n2, r2) {
    e2._queue.push({ buffer: t2, byteOffset: n2, byteLength: r2 }), e2._queueTotalSize += r2;
  }
  function xt(e2, t2, n2, r2) {
    let i2;
    try {
      i2 = Ge(t2, n2, n2 + r2);
    } catch (t3) {
      throw I(e2, t3), t3;
    }
    bt(e2, i2, 0, r2);
  }
  function St(e2, t2) {
    t2.bytesFilled > 0 && xt(e2, t2.buffer, t2.byteOffset, t2.bytesFilled), P(e2);
  }
  function Ct(e2, t2) {
    let n2 = Math.min(e2._queueTotalSize, t2.byteLength - t2.bytesFilled), r2 = t2.bytesFilled + n2, i2 = n2, a2 = false, o2 = r2 - r2 % t2.elementSize;
    o2 >= t2.minimumFill && (i2 = o2 - t2.bytesFilled, a2 = true);
    let s2 = e2._queue;
    for (; i2 > 0; ) {
      let n3 = s2.peek(), r3 = Math.min(i2, n3.byteLength), a3 = t2.byteOffset + t2.bytesFilled, o3 = t2.buffer, c2 = n3.buffer, l2 = n3.byteOffset;
      We(o3, a3, c2, l2, r3), n3.byteLength === r3 ? s2.shift() : (n3.byteOffset += r3, n3.byteLength -= r3), e2._queueTotalSize -= r3, wt(e2, r3, t2), i2 -= r3;
    }
    return a2;
  }
  function wt(e2, size, t2) {
    t2.bytesFilled += size;
  }
  function Tt(e2) {
    e2._queueTotalSize === 0 && e2._closeRequested ? (Ft(e2), ui(e2._controlledReadableByteStream)) : N(e2);
  }
  function Et(e2) {
    e2._byobRequest !== null && (e2._byobRequest._associatedReadableByteStreamController = void 0, e2._byobRequest._view = null, e2._byobRequest = null);
  }
  function Dt(e2) {
    let t2 = [];
    for (; e2._pendingPullIntos.length > 0 && e2._queueTotalSize !== 0; ) {
      let n2 = e2._pendingPullIntos.peek();
      Ct(e2, n2) && (P(e2), t2.push(n2));
    }
    return t2;
  }
  function Ot(e2) {
    let t2 = e2._controlledReadableByteStream._reader;
    for (; t2._readRequests.length > 0; ) {
      if (e2._queueTotalSize === 0) return;
      Lt(e2, t2._readRequests.shift());
    }
  }
  function kt(e2, t2, n2, r2) {
    let i2 = e2._controlledReadableByteStream, a2 = t2.constructor, o2 = mt(a2), { byteOffset: s2, byteLength: c2 } = t2, l2 = n2 * o2, u2;
    try {
      u2 = k(t2.buffer);
    } catch (e3) {
      r2._errorSteps(e3);
      return;
    }
    let d2 = { buffer: u2, bufferByteLength: u2.byteLength, byteOffset: s2, byteLength: c2, bytesFilled: 0, minimumFill: l2, elementSize: o2, viewConstructor: a2, readerType: `byob` };
    if (e2._pendingPullIntos.length > 0) e2._pendingPullIntos.push(d2), Xt(i2, r2);
    else if (i2._state === `closed`) {
      let e3 = new a2(d2.buffer, d2.byteOffset, 0);
      r2._closeSteps(e3);
    } else {
      if (e2._queueTotalSize > 0) {
        if (Ct(e2, d2)) {
          let t3 = yt(d2);
          Tt(e2), r2._chunkSteps(t3);
          return;
        }
        if (e2._closeRequested) {
          let t3 = TypeError(`Insufficient bytes to fill elements in the given buffer`);
          I(e2, t3), r2._errorSteps(t3);
          return;
        }
      }
      e2._pendingPullIntos.push(d2), Xt(i2, r2), N(e2);
    }
  }
  function At(e2, t2, n2) {
    let r2 = e2._controlledReadableByteStream, i2 = t2.constructor, a2 = mt(i2), { byteLength: o2 } = t2, s2 = n2 * a2;
    return e2._pendingPullIntos.length > 0 ? false : r2._state === `closed` || e2._queueTotalSize >= s2;
  }
  function jt(e2, t2) {
    t2.readerType === `none` && P(e2);
    let n2 = e2._controlledReadableByteStream;
    if ($t(n2)) {
      let t3 = [];
      for (; t3.length < Qt(n2); ) t3.push(P(e2));
      vt(n2, t3);
    }
  }
  function Mt(e2, t2, n2) {
    if (wt(e2, t2, n2), n2.readerType === `none`) {
      St(e2, n2);
      let t3 = Dt(e2);
      vt(e2._controlledReadableByteStream, t3);
      return;
    }
    if (n2.bytesFilled < n2.minimumFill) return;
    P(e2);
    let r2 = n2.bytesFilled % n2.elementSize;
    if (r2 > 0) {
      let t3 = n2.byteOffset + n2.bytesFilled;
      xt(e2, n2.buffer, t3 - r2, r2);
    }
    n2.bytesFilled -= r2;
    let i2 = Dt(e2);
    _t(e2._controlledReadableByteStream, n2), vt(e2._controlledReadableByteStream, i2);
  }
  function Nt(e2, t2) {
    let n2 = e2._pendingPullIntos.peek();
    Et(e2), e2._controlledReadableByteStream._state === `closed` ? jt(e2, n2) : Mt(e2, t2, n2), N(e2);
  }
  function P(e2) {
    return e2._pendingPullIntos.shift();
  }
  function Pt(e2) {
    let t2 = e2._controlledReadableByteStream;
    return t2._state !== `readable` || e2._closeRequested || !e2._started ? false : !!(Me(t2) && je(t2) > 0 || $t(t2) && Qt(t2) > 0 || zt(e2) > 0);
  }
  function Ft(e2) {
    e2._pullAlgorithm = void 0, e2._cancelAlgorithm = void 0;
  }
  function F(e2) {
    let t2 = e2._controlledReadableByteStream;
    if (!(e2._closeRequested || t2._state !== `readable`)) {
      if (e2._queueTotalSize > 0) e2._closeRequested = true;
      else {
        if (e2._pendingPullIntos.length > 0) {
          let t3 = e2._pendingPullIntos.peek();
          if (t3.bytesFilled % t3.elementSize !== 0) {
            let t4 = TypeError(`Insufficient bytes to fill elements in the given buffer`);
            throw I(e2, t4), t4;
          }
        }
        Ft(e2), ui(t2);
      }
    }
  }
  function It(e2, t2) {
    let n2 = e2._controlledReadableByteStream;
    if (e2._closeRequested || n2._state !== `readable`) return;
    let { buffer: r2, byteOffset: i2, byteLength: a2 } = t2;
    if (A(r2)) throw TypeError(`chunk's buffer is detached and so cannot be enqueued`);
    let o2 = k(r2);
    if (e2._pendingPullIntos.length > 0) {
      let t3 = e2._pendingPullIntos.peek();
      if (A(t3.buffer)) throw TypeError(`The BYOB request's buffer has been detached and so cannot be filled with an enqueued chunk`);
      Et(e2), t3.buffer = k(t3.buffer), t3.readerType === `none` && St(e2, t3);
    }
    Me(n2) ? (Ot(e2), je(n2) === 0 ? bt(e2, o2, i2, a2) : (e2._pendingPullIntos.length > 0 && P(e2), Ae(n2, new Uint8Array(o2, i2, a2), false))) : $t(n2) ? (bt(e2, o2, i2, a2), vt(n2, Dt(e2))) : bt(e2, o2, i2, a2), N(e2);
  }
  function I(e2, t2) {
    let n2 = e2._controlledReadableByteStream;
    n2._state === `readable` && (gt(e2), j(e2), Ft(e2), di(n2, t2));
  }
  function Lt(e2, t2) {
    let n2 = e2._queue.shift();
    e2._queueTotalSize -= n2.byteLength, Tt(e2);
    let r2 = new Uint8Array(n2.buffer, n2.byteOffset, n2.byteLength);
    t2._chunkSteps(r2);
  }
  function Rt(e2) {
    if (e2._byobRequest === null && e2._pendingPullIntos.length > 0) {
      let t2 = e2._pendingPullIntos.peek(), n2 = new Uint8Array(t2.buffer, t2.byteOffset + t2.bytesFilled, t2.byteLength - t2.bytesFilled), r2 = Object.create(ReadableStreamBYOBRequest.prototype);
      Wt(r2, e2, n2), e2._byobRequest = r2;
    }
    return e2._byobRequest;
  }
  function zt(e2) {
    let t2 = e2._controlledReadableByteStream._state;
    return t2 === `errored` ? null : t2 === `closed` ? 0 : e2._strategyHWM - e2._queueTotalSize;
  }
  function Bt(e2, t2) {
    let n2 = e2._pendingPullIntos.peek();
    if (e2._controlledReadableByteStream._state === `closed`) {
      if (t2 !== 0) throw TypeError(`bytesWritten must be 0 when calling respond() on a closed stream`);
    } else {
      if (t2 === 0) throw TypeError(`bytesWritten must be greater than 0 when calling respond() on a readable stream`);
      if (n2.bytesFilled + t2 > n2.byteLength) throw RangeError(`bytesWritten out of range`);
    }
    n2.buffer = k(n2.buffer), Nt(e2, t2);
  }
  function Vt(e2, t2) {
    let n2 = e2._pendingPullIntos.peek();
    if (e2._controlledReadableByteStream._state === `closed`) {
      if (t2.byteLength !== 0) throw TypeError(`The view's length must be 0 when calling respondWithNewView() on a closed stream`);
    } else if (t2.byteLength === 0) throw TypeError(`The view's length must be greater than 0 when calling respondWithNewView() on a readable stream`);
    if (n2.byteOffset + n2.bytesFilled !== t2.byteOffset) throw RangeError(`The region specified by view does not match byobRequest`);
    if (n2.bufferByteLength !== t2.buffer.byteLength) throw RangeError(`The buffer of view has different capacity than byobRequest`);
    if (n2.bytesFilled + t2.byteLength > n2.byteLength) throw RangeError(`The region specified by view is larger than byobRequest`);
    let r2 = t2.byteLength;
    n2.buffer = k(t2.buffer), Nt(e2, r2);
  }
  function Ht(e2, t2, r2, i2, a2, o2, s2) {
    t2._controlledReadableByteStream = e2, t2._pullAgain = false, t2._pulling = false, t2._pullFulfillCallback = void 0, t2._pullRejectCallback = void 0, t2._byobRequest = null, t2._queue = t2._queueTotalSize = void 0, j(t2), t2._closeRequested = false, t2._started = false, t2._strategyHWM = o2, t2._pullAlgorithm = i2, t2._cancelAlgorithm = a2, t2._autoAllocateChunkSize = s2, t2._pendingPullIntos = new x(), e2._readableStreamController = t2;
    let c2 = r2(), l2 = () => (t2._started = true, N(t2), null);
    n(c2) ? m(d(c2), l2, (e3) => (I(t2, e3), null)) : v(l2);
  }
  function Ut(e2, t2, n2) {
    let r2 = Object.create(ReadableByteStreamController.prototype), i2, a2, o2;
    i2 = t2.start === void 0 ? () => void 0 : () => t2.start(r2), a2 = t2.pull === void 0 ? () => d(void 0) : () => t2.pull(r2), o2 = t2.cancel === void 0 ? () => d(void 0) : (e3) => t2.cancel(e3);
    let s2 = t2.autoAllocateChunkSize;
    if (s2 === 0) throw TypeError(`autoAllocateChunkSize must be greater than 0`);
    Ht(e2, r2, i2, a2, o2, n2, s2);
  }
  function Wt(e2, t2, n2) {
    e2._associatedReadableByteStreamController = t2, e2._view = n2;
  }
  function Gt(e2) {
    return TypeError(`ReadableStreamBYOBRequest.prototype.${e2} can only be used on a ReadableStreamBYOBRequest`);
  }
  function L(e2) {
    return TypeError(`ReadableByteStreamController.prototype.${e2} can only be used on a ReadableByteStreamController`);
  }
  function Kt(e2, t2) {
    C(e2, t2);
    let n2 = e2 == null ? void 0 : e2.mode;
    return { mode: n2 === void 0 ? void 0 : qt(n2, `${t2} has member 'mode' that`) };
  }
  function qt(e2, t2) {
    if (e2 = `${e2}`, e2 !== `byob`) throw TypeError(`${t2} '${e2}' is not a valid enumeration value for ReadableStreamReaderMode`);
    return e2;
  }
  function Jt(e2, t2) {
    var n2;
    return C(e2, t2), { min: De((n2 = e2 == null ? void 0 : e2.min) == null ? 1 : n2, `${t2} has member 'min' that`) };
  }
  function Yt(e2) {
    return new ReadableStreamBYOBReader(e2);
  }
  function Xt(e2, t2) {
    e2._reader._readIntoRequests.push(t2);
  }
  function Zt(e2, t2, n2) {
    let r2 = e2._reader._readIntoRequests.shift();
    n2 ? r2._closeSteps(t2) : r2._chunkSteps(t2);
  }
  function Qt(e2) {
    return e2._reader._readIntoRequests.length;
  }
  function $t(e2) {
    let t2 = e2._reader;
    return !(t2 === void 0 || !R(t2));
  }
  var ReadableStreamBYOBReader = class {
    constructor(e2) {
      if (T(e2, 1, `ReadableStreamBYOBReader`), Oe(e2, `First parameter`), X(e2)) throw TypeError(`This stream has already been locked for exclusive reading by another reader`);
      if (!M(e2._readableStreamController)) throw TypeError(`Cannot construct a ReadableStreamBYOBReader for a stream not constructed with a byte source`);
      ce(this, e2), this._readIntoRequests = new x();
    }
    get closed() {
      return R(this) ? me(this) : f(sn(`closed`));
    }
    cancel(e2 = void 0) {
      return R(this) ? this._ownerReadableStream === void 0 ? f(fe(`cancel`)) : le(this, e2) : f(sn(`cancel`));
    }
    read(e2, t2 = {}) {
      if (!R(this)) return f(sn(`read`));
      if (!ArrayBuffer.isView(e2)) return f(TypeError(`view must be an array buffer view`));
      if (e2.byteLength === 0) return f(TypeError(`view must have non-zero byteLength`));
      if (e2.buffer.byteLength === 0) return f(TypeError(`view's buffer must have non-zero byteLength`));
      if (A(e2.buffer)) return f(TypeError(`view's buffer has been detached`));
      let n2;
      try {
        n2 = Jt(t2, `options`);
      } catch (e3) {
        return f(e3);
      }
      let r2 = n2.min;
      if (r2 === 0) return f(TypeError(`options.min must be greater than 0`));
      if (!pt(e2)) {
        if (r2 > e2.length) return f(RangeError(`options.min must be less than or equal to view's length`));
      } else if (r2 > e2.byteLength) return f(RangeError(`options.min must be less than or equal to view's byteLength`));
      if (this._ownerReadableStream === void 0) return f(fe(`read from`));
      let i2 = rn(this, e2, r2) ? new tn() : new en();
      return nn(this, e2, r2, i2), i2._promise;
    }
    releaseLock() {
      if (!R(this)) throw sn(`releaseLock`);
      this._ownerReadableStream !== void 0 && an(this);
    }
  };
  Object.defineProperties(ReadableStreamBYOBReader.prototype, { cancel: { enumerable: true }, read: { enumerable: true }, releaseLock: { enumerable: true }, closed: { enumerable: true } }), i(ReadableStreamBYOBReader.prototype.cancel, `cancel`), i(ReadableStreamBYOBReader.prototype.read, `read`), i(ReadableStreamBYOBReader.prototype.releaseLock, `releaseLock`), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(ReadableStreamBYOBReader.prototype, Symbol.toStringTag, { value: `ReadableStreamBYOBReader`, configurable: true });
  var en = class {
    constructor() {
      this._promise = u((e2, t2) => {
        this._resolvePromise = e2, this._rejectPromise = t2;
      });
    }
    _chunkSteps(e2) {
      this._resolvePromise({ value: e2, done: false });
    }
    _closeSteps(e2) {
      this._resolvePromise({ value: e2, done: true });
    }
    _errorSteps(e2) {
      this._rejectPromise(e2);
    }
  };
  var tn = class {
    constructor() {
      this._promise = void 0;
    }
    _chunkSteps(e2) {
      this._promise = l({ value: e2, done: false });
    }
    _closeSteps(e2) {
      this._promise = l({ value: e2, done: true });
    }
    _errorSteps(e2) {
      this._promise = f(e2);
    }
  };
  function R(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_readIntoRequests`) ? false : e2 instanceof ReadableStreamBYOBReader;
  }
  function nn(e2, t2, n2, r2) {
    let i2 = e2._ownerReadableStream;
    i2._disturbed = true, i2._state === `errored` ? r2._errorSteps(i2._storedError) : kt(i2._readableStreamController, t2, n2, r2);
  }
  function rn(e2, t2, n2) {
    let r2 = e2._ownerReadableStream;
    return r2._state === `errored` || At(r2._readableStreamController, t2, n2);
  }
  function an(e2) {
    S(e2), on(e2, pe());
  }
  function on(e2, t2) {
    let n2 = e2._readIntoRequests;
    e2._readIntoRequests = new x(), n2.forEach((e3) => {
      e3._errorSteps(t2);
    });
  }
  function sn(e2) {
    return TypeError(`ReadableStreamBYOBReader.prototype.${e2} can only be used on a ReadableStreamBYOBReader`);
  }
  function z(e2, t2) {
    let { highWaterMark: n2 } = e2;
    if (n2 === void 0) return t2;
    if (ot(n2) || n2 < 0) throw RangeError(`Invalid highWaterMark`);
    return n2;
  }
  var cn = () => 1;
  function ln(e2) {
    let { size } = e2;
    return size || cn;
  }
  function un(e2, t2) {
    C(e2, t2);
    let n2 = e2 == null ? void 0 : e2.highWaterMark, size = e2 == null ? void 0 : e2.size;
    return { highWaterMark: n2 === void 0 ? void 0 : we(n2), size: size === void 0 ? void 0 : dn(size, `${t2} has member 'size' that`) };
  }
  function dn(e2, t2) {
    return w(e2, t2), (t3) => we(e2(t3));
  }
  function fn(e2, t2) {
    C(e2, t2);
    let n2 = e2 == null ? void 0 : e2.abort, r2 = e2 == null ? void 0 : e2.close, i2 = e2 == null ? void 0 : e2.start, a2 = e2 == null ? void 0 : e2.type, o2 = e2 == null ? void 0 : e2.write;
    return { abort: n2 === void 0 ? void 0 : pn(n2, e2, `${t2} has member 'abort' that`), close: r2 === void 0 ? void 0 : mn(r2, e2, `${t2} has member 'close' that`), start: i2 === void 0 ? void 0 : hn(i2, e2, `${t2} has member 'start' that`), write: o2 === void 0 ? void 0 : gn(o2, e2, `${t2} has member 'write' that`), type: a2 };
  }
  function pn(e2, t2, n2) {
    return w(e2, n2), (n3) => b(e2, t2, [n3]);
  }
  function mn(e2, t2, n2) {
    return w(e2, n2), () => b(e2, t2, []);
  }
  function hn(e2, t2, n2) {
    return w(e2, n2), (n3) => y(e2, t2, [n3]);
  }
  function gn(e2, t2, n2) {
    return w(e2, n2), (n3, r2) => b(e2, t2, [n3, r2]);
  }
  function _n(e2, t2) {
    if (!B(e2)) throw TypeError(`${t2} is not a WritableStream.`);
  }
  function vn(e2) {
    if (typeof e2 != `object` || !e2) return false;
    try {
      return typeof e2.aborted == `boolean`;
    } catch (e3) {
      return false;
    }
  }
  function yn() {
    if (typeof AbortController == `function`) return new AbortController();
  }
  var WritableStream = class {
    constructor(e2 = {}, t2 = {}) {
      e2 === void 0 ? e2 = null : Se(e2, `First parameter`);
      let n2 = un(t2, `Second parameter`), r2 = fn(e2, `First parameter`);
      if (Sn(this), r2.type !== void 0) throw RangeError(`Invalid type is specified`);
      let i2 = ln(n2), a2 = z(n2, 1);
      Yn(this, r2, a2, i2);
    }
    get locked() {
      if (!B(this)) throw sr(`locked`);
      return V(this);
    }
    abort(e2 = void 0) {
      return B(this) ? V(this) ? f(TypeError(`Cannot abort a stream that already has a writer`)) : Cn(this, e2) : f(sr(`abort`));
    }
    close() {
      return B(this) ? V(this) ? f(TypeError(`Cannot close a stream that already has a writer`)) : H(this) ? f(TypeError(`Cannot close an already-closing stream`)) : wn(this) : f(sr(`close`));
    }
    getWriter() {
      if (!B(this)) throw sr(`getWriter`);
      return bn(this);
    }
  };
  Object.defineProperties(WritableStream.prototype, { abort: { enumerable: true }, close: { enumerable: true }, getWriter: { enumerable: true }, locked: { enumerable: true } }), i(WritableStream.prototype.abort, `abort`), i(WritableStream.prototype.close, `close`), i(WritableStream.prototype.getWriter, `getWriter`), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(WritableStream.prototype, Symbol.toStringTag, { value: `WritableStream`, configurable: true });
  function bn(e2) {
    return new WritableStreamDefaultWriter(e2);
  }
  function xn(e2, t2, n2, r2, i2 = 1, a2 = cn) {
    let o2 = Object.create(WritableStream.prototype);
    return Sn(o2), Jn(o2, Object.create(WritableStreamDefaultController.prototype), e2, t2, n2, r2, i2, a2), o2;
  }
  function Sn(e2) {
    e2._state = `writable`, e2._storedError = void 0, e2._writer = void 0, e2._writableStreamController = void 0, e2._writeRequests = new x(), e2._inFlightWriteRequest = void 0, e2._closeRequest = void 0, e2._inFlightCloseRequest = void 0, e2._pendingAbortRequest = void 0, e2._backpressure = false;
  }
  function B(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_writableStreamController`) ? false : e2 instanceof WritableStream;
  }
  function V(e2) {
    return e2._writer !== void 0;
  }
  function Cn(e2, t2) {
    var n2;
    if (e2._state === `closed` || e2._state === `errored`) return d(void 0);
    e2._writableStreamController._abortReason = t2, (n2 = e2._writableStreamController._abortController) == null || n2.abort(t2);
    let r2 = e2._state;
    if (r2 === `closed` || r2 === `errored`) return d(void 0);
    if (e2._pendingAbortRequest !== void 0) return e2._pendingAbortRequest._promise;
    let i2 = false;
    r2 === `erroring` && (i2 = true, t2 = void 0);
    let a2 = u((n3, r3) => {
      e2._pendingAbortRequest = { _promise: void 0, _resolve: n3, _reject: r3, _reason: t2, _wasAlreadyErroring: i2 };
    });
    return e2._pendingAbortRequest._promise = a2, i2 || Dn(e2, t2), a2;
  }
  function wn(e2) {
    let t2 = e2._state;
    if (t2 === `closed` || t2 === `errored`) return f(TypeError(`The stream (in ${t2} state) is not in the writable state and cannot be closed`));
    let n2 = u((t3, n3) => {
      e2._closeRequest = { _resolve: t3, _reject: n3 };
    }), r2 = e2._writer;
    return r2 !== void 0 && e2._backpressure && t2 === `writable` && Sr(r2), Zn(e2._writableStreamController), n2;
  }
  function Tn(e2, t2) {
    e2._writeRequests.push(t2);
  }
  function En(e2, t2) {
    e2._state === `writable` ? Dn(e2, t2) : On(e2);
  }
  function Dn(e2, t2) {
    let n2 = e2._writableStreamController;
    e2._state = `erroring`, e2._storedError = t2;
    let r2 = e2._writer;
    r2 !== void 0 && Vn(r2, t2), !Nn(e2) && n2._started && On(e2);
  }
  function On(e2) {
    e2._state = `errored`, e2._writableStreamController[re]();
    let t2 = e2._storedError;
    if (e2._writeRequests.forEach((e3) => {
      e3._reject(t2);
    }), e2._writeRequests = new x(), e2._pendingAbortRequest === void 0) {
      In(e2);
      return;
    }
    let n2 = e2._pendingAbortRequest;
    e2._pendingAbortRequest = void 0, n2._wasAlreadyErroring ? (n2._reject(t2), In(e2)) : m(e2._writableStreamController[ne](n2._reason), () => (n2._resolve(), In(e2), null), (t3) => (n2._reject(t3), In(e2), null));
  }
  function kn(e2) {
    e2._inFlightWriteRequest._resolve(void 0), e2._inFlightWriteRequest = void 0;
  }
  function An(e2, t2) {
    e2._inFlightWriteRequest._reject(t2), e2._inFlightWriteRequest = void 0, En(e2, t2);
  }
  function jn(e2) {
    e2._inFlightCloseRequest._resolve(void 0), e2._inFlightCloseRequest = void 0, e2._state === `erroring` && (e2._storedError = void 0, e2._pendingAbortRequest !== void 0 && (e2._pendingAbortRequest._resolve(), e2._pendingAbortRequest = void 0)), e2._state = `closed`;
    let t2 = e2._writer;
    t2 !== void 0 && vr(t2);
  }
  function Mn(e2, t2) {
    e2._inFlightCloseRequest._reject(t2), e2._inFlightCloseRequest = void 0, e2._pendingAbortRequest !== void 0 && (e2._pendingAbortRequest._reject(t2), e2._pendingAbortRequest = void 0), En(e2, t2);
  }
  function H(e2) {
    return e2._closeRequest !== void 0 || e2._inFlightCloseRequest !== void 0;
  }
  function Nn(e2) {
    return e2._inFlightWriteRequest !== void 0 || e2._inFlightCloseRequest !== void 0;
  }
  function Pn(e2) {
    e2._inFlightCloseRequest = e2._closeRequest, e2._closeRequest = void 0;
  }
  function Fn(e2) {
    e2._inFlightWriteRequest = e2._writeRequests.shift();
  }
  function In(e2) {
    e2._closeRequest !== void 0 && (e2._closeRequest._reject(e2._storedError), e2._closeRequest = void 0);
    let t2 = e2._writer;
    t2 !== void 0 && (gr(t2, e2._storedError), fr(t2));
  }
  function Ln(e2, t2) {
    let n2 = e2._writer;
    n2 !== void 0 && t2 !== e2._backpressure && (t2 ? xr(n2) : Sr(n2)), e2._backpressure = t2;
  }
  var WritableStreamDefaultWriter = class {
    constructor(e2) {
      if (T(e2, 1, `WritableStreamDefaultWriter`), _n(e2, `First parameter`), V(e2)) throw TypeError(`This stream has already been locked for exclusive writing by another writer`);
      this._ownerWritableStream = e2, e2._writer = this, xr(this), _r(this), e2._state === `erroring` ? Vn(this, e2._storedError) : e2._state === `errored` && hr(this, e2._storedError), this._releasedError = void 0, this._stateChangeListener = void 0;
    }
    get closed() {
      return U(this) ? mr(this) : f(W(`closed`));
    }
    get desiredSize() {
      if (!U(this)) throw W(`desiredSize`);
      if (this._ownerWritableStream === void 0) throw lr(`desiredSize`);
      return Hn(this);
    }
    get ready() {
      return U(this) ? yr(this) : f(W(`ready`));
    }
    abort(e2 = void 0) {
      return U(this) ? this._ownerWritableStream === void 0 ? f(lr(`abort`)) : Rn(this, e2) : f(W(`abort`));
    }
    close() {
      if (!U(this)) return f(W(`close`));
      let e2 = this._ownerWritableStream;
      return e2 === void 0 ? f(lr(`close`)) : H(e2) ? f(TypeError(`Cannot close an already-closing stream`)) : zn(this);
    }
    releaseLock() {
      if (!U(this)) throw W(`releaseLock`);
      this._ownerWritableStream !== void 0 && Un(this);
    }
    write(e2 = void 0) {
      return U(this) ? this._ownerWritableStream === void 0 ? f(lr(`write to`)) : Wn(this, e2) : f(W(`write`));
    }
  };
  Object.defineProperties(WritableStreamDefaultWriter.prototype, { abort: { enumerable: true }, close: { enumerable: true }, releaseLock: { enumerable: true }, write: { enumerable: true }, closed: { enumerable: true }, desiredSize: { enumerable: true }, ready: { enumerable: true } }), i(WritableStreamDefaultWriter.prototype.abort, `abort`), i(WritableStreamDefaultWriter.prototype.close, `close`), i(WritableStreamDefaultWriter.prototype.releaseLock, `releaseLock`), i(WritableStreamDefaultWriter.prototype.write, `write`), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(WritableStreamDefaultWriter.prototype, Symbol.toStringTag, { value: `WritableStreamDefaultWriter`, configurable: true });
  function U(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_ownerWritableStream`) ? false : e2 instanceof WritableStreamDefaultWriter;
  }
  function Rn(e2, t2) {
    let n2 = e2._ownerWritableStream;
    return Cn(n2, t2);
  }
  function zn(e2) {
    let t2 = e2._ownerWritableStream;
    return wn(t2);
  }
  function Bn(e2) {
    let t2 = e2._ownerWritableStream, n2 = t2._state;
    return H(t2) || n2 === `closed` ? d(void 0) : n2 === `errored` ? f(t2._storedError) : zn(e2);
  }
  function Vn(e2, t2) {
    e2._readyPromise_reject === void 0 ? (e2._readyPromise = f(t2), _(e2._readyPromise)) : br(e2, t2);
  }
  function Hn(e2) {
    let t2 = e2._ownerWritableStream, n2 = t2._state;
    return n2 === `errored` || n2 === `erroring` ? null : n2 === `closed` ? 0 : $n(t2._writableStreamController);
  }
  function Un(e2) {
    let t2 = e2._ownerWritableStream;
    e2._readyPromise_reject === void 0 ? xr(e2) : br(e2, pr(e2)), e2._closedPromise_reject === void 0 ? _r(e2) : gr(e2, pr(e2)), t2._writer = void 0, e2._ownerWritableStream = void 0, e2._stateChangeListener = void 0;
  }
  function Wn(e2, t2) {
    let n2, r2 = u((e3, t3) => {
      n2 = { _resolve: e3, _reject: t3 };
    });
    return Gn(e2, t2, n2), r2;
  }
  function Gn(e2, t2, n2) {
    let r2 = e2._ownerWritableStream, i2 = r2._writableStreamController, a2 = Qn(i2, t2);
    if (r2 !== e2._ownerWritableStream) {
      n2._reject(lr(`write to`));
      return;
    }
    let o2 = r2._state;
    o2 === `errored` ? n2._reject(r2._storedError) : H(r2) || o2 === `closed` ? n2._reject(TypeError(`The stream is closing or closed and cannot be written to`)) : o2 === `erroring` ? n2._reject(r2._storedError) : (Tn(r2, n2), er(i2, t2, a2));
  }
  var Kn = {};
  var WritableStreamDefaultController = class {
    constructor() {
      throw TypeError(`Illegal constructor`);
    }
    get abortReason() {
      if (!qn(this)) throw cr(`abortReason`);
      return this._abortReason;
    }
    get signal() {
      if (!qn(this)) throw cr(`signal`);
      if (this._abortController === void 0) throw TypeError(`WritableStreamDefaultController.prototype.signal is not supported`);
      return this._abortController.signal;
    }
    error(e2 = void 0) {
      if (!qn(this)) throw cr(`error`);
      this._controlledWritableStream._state === `writable` && or(this, e2);
    }
    [ne](e2) {
      let t2 = this._abortAlgorithm(e2);
      return Xn(this), t2;
    }
    [re]() {
      j(this);
    }
  };
  Object.defineProperties(WritableStreamDefaultController.prototype, { abortReason: { enumerable: true }, signal: { enumerable: true }, error: { enumerable: true } }), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(WritableStreamDefaultController.prototype, Symbol.toStringTag, { value: `WritableStreamDefaultController`, configurable: true });
  function qn(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_controlledWritableStream`) ? false : e2 instanceof WritableStreamDefaultController;
  }
  function Jn(e2, t2, r2, i2, a2, o2, s2, c2) {
    t2._controlledWritableStream = e2, e2._writableStreamController = t2, t2._queue = void 0, t2._queueTotalSize = void 0, j(t2), t2._abortReason = void 0, t2._abortController = yn(), t2._started = false, t2._strategySizeAlgorithm = c2, t2._strategyHWM = s2, t2._writeAlgorithm = i2, t2._closeAlgorithm = a2, t2._abortAlgorithm = o2, t2._writeFulfillCallback = void 0, t2._writeRejectCallback = void 0, Ln(e2, ar(t2));
    let l2 = r2(), u2 = () => (t2._started = true, tr(t2), null);
    n(l2) ? m(d(l2), u2, (n2) => (t2._started = true, En(e2, n2), null)) : v(u2);
  }
  function Yn(e2, t2, n2, r2) {
    let i2 = Object.create(WritableStreamDefaultController.prototype), a2, o2, s2, c2;
    a2 = t2.start === void 0 ? () => void 0 : () => t2.start(i2), o2 = t2.write === void 0 ? () => d(void 0) : (e3) => t2.write(e3, i2), s2 = t2.close === void 0 ? () => d(void 0) : () => t2.close(), c2 = t2.abort === void 0 ? () => d(void 0) : (e3) => t2.abort(e3), Jn(e2, i2, a2, o2, s2, c2, n2, r2);
  }
  function Xn(e2) {
    e2._writeAlgorithm = void 0, e2._closeAlgorithm = void 0, e2._abortAlgorithm = void 0, e2._strategySizeAlgorithm = void 0, e2._writeFulfillCallback = void 0, e2._writeRejectCallback = void 0;
  }
  function Zn(e2) {
    ut(e2, Kn, 0), tr(e2);
  }
  function Qn(e2, t2) {
    if (e2._strategySizeAlgorithm === void 0) return 1;
    try {
      return e2._strategySizeAlgorithm(t2);
    } catch (t3) {
      return nr(e2, t3), 1;
    }
  }
  function $n(e2) {
    return e2._strategyHWM - e2._queueTotalSize;
  }
  function er(e2, t2, n2) {
    try {
      ut(e2, t2, n2);
    } catch (t3) {
      nr(e2, t3);
      return;
    }
    let r2 = e2._controlledWritableStream;
    !H(r2) && r2._state === `writable` && Ln(r2, ar(e2)), tr(e2);
  }
  function tr(e2) {
    let t2 = e2._controlledWritableStream;
    if (!e2._started || t2._inFlightWriteRequest !== void 0) return;
    if (t2._state === `erroring`) {
      On(t2);
      return;
    }
    if (e2._queue.length === 0) return;
    let n2 = dt(e2);
    n2 === Kn ? rr(e2) : ir(e2, n2);
  }
  function nr(e2, t2) {
    e2._controlledWritableStream._state === `writable` && or(e2, t2);
  }
  function rr(e2) {
    let t2 = e2._controlledWritableStream;
    Pn(t2), lt(e2);
    let n2 = e2._closeAlgorithm();
    Xn(e2), m(n2, () => (jn(t2), null), (e3) => (Mn(t2, e3), null));
  }
  function ir(e2, t2) {
    let n2 = e2._controlledWritableStream;
    Fn(n2);
    let r2 = e2._writeFulfillCallback, i2 = e2._writeRejectCallback;
    r2 === void 0 && (r2 = () => {
      kn(n2);
      let t3 = n2._state;
      if (lt(e2), !H(n2) && t3 === `writable`) {
        let t4 = ar(e2);
        Ln(n2, t4);
      }
      return tr(e2), null;
    }, i2 = (t3) => (n2._state === `writable` && Xn(e2), An(n2, t3), null), e2._writeFulfillCallback = r2, e2._writeRejectCallback = i2), m(e2._writeAlgorithm(t2), r2, i2);
  }
  function ar(e2) {
    return $n(e2) <= 0;
  }
  function or(e2, t2) {
    let n2 = e2._controlledWritableStream;
    Xn(e2), Dn(n2, t2);
  }
  function sr(e2) {
    return TypeError(`WritableStream.prototype.${e2} can only be used on a WritableStream`);
  }
  function cr(e2) {
    return TypeError(`WritableStreamDefaultController.prototype.${e2} can only be used on a WritableStreamDefaultController`);
  }
  function W(e2) {
    return TypeError(`WritableStreamDefaultWriter.prototype.${e2} can only be used on a WritableStreamDefaultWriter`);
  }
  function lr(e2) {
    return TypeError(`Cannot ${e2} a stream using a released writer`);
  }
  function ur() {
    return TypeError(`Writer was released`);
  }
  function dr(e2, t2) {
    e2._stateChangeListener = t2;
  }
  function fr(e2) {
    let t2 = e2._stateChangeListener;
    t2 !== void 0 && (e2._stateChangeListener = void 0, t2());
  }
  function pr(e2) {
    return e2._releasedError === void 0 && (e2._releasedError = ur()), e2._releasedError;
  }
  function mr(e2) {
    if (e2._closedPromise === void 0) {
      let t2 = e2._ownerWritableStream;
      if (t2 === void 0) e2._closedPromise = f(pr(e2)), _(e2._closedPromise);
      else switch (t2._state) {
        case `writable`:
        case `erroring`:
        case `errored`:
          e2._closedPromise = u((t3, n2) => {
            e2._closedPromise_resolve = t3, e2._closedPromise_reject = n2;
          });
          break;
        case `closed`:
          e2._closedPromise = l(void 0);
      }
    }
    return e2._closedPromise;
  }
  function hr(e2, t2) {
    e2._closedPromise = f(t2), _(e2._closedPromise), e2._closedPromise_resolve = void 0, e2._closedPromise_reject = void 0;
  }
  function gr(e2, t2) {
    e2._closedPromise === void 0 ? hr(e2, t2) : e2._closedPromise_reject !== void 0 && (_(e2._closedPromise), e2._closedPromise_reject(t2), e2._closedPromise_resolve = void 0, e2._closedPromise_reject = void 0);
  }
  function _r(e2) {
    e2._closedPromise = void 0, e2._closedPromise_resolve = void 0, e2._closedPromise_reject = void 0;
  }
  function vr(e2) {
    e2._closedPromise_resolve !== void 0 && (e2._closedPromise_resolve(void 0), e2._closedPromise_resolve = void 0, e2._closedPromise_reject = void 0);
  }
  function yr(e2) {
    if (e2._readyPromise === void 0) {
      let t2 = e2._ownerWritableStream;
      if (t2 === void 0) e2._readyPromise = f(pr(e2)), _(e2._readyPromise);
      else switch (t2._state) {
        case `writable`:
          e2._readyPromise = !H(t2) && t2._backpressure ? u((t3, n2) => {
            e2._readyPromise_resolve = t3, e2._readyPromise_reject = n2;
          }) : l(void 0);
          break;
        case `closed`:
          e2._readyPromise = l(void 0);
          break;
        case `erroring`:
        case `errored`:
          e2._readyPromise = f(t2._storedError), _(e2._readyPromise);
      }
    }
    return e2._readyPromise;
  }
  function br(e2, t2) {
    e2._readyPromise_reject !== void 0 && (_(e2._readyPromise), e2._readyPromise_reject(t2), e2._readyPromise_resolve = void 0, e2._readyPromise_reject = void 0);
  }
  function xr(e2) {
    e2._readyPromise = void 0, e2._readyPromise_resolve = void 0, e2._readyPromise_reject = void 0;
  }
  function Sr(e2) {
    e2._readyPromise_resolve !== void 0 && (e2._readyPromise_resolve(void 0), e2._readyPromise_resolve = void 0, e2._readyPromise_reject = void 0);
  }
  function Cr() {
    if (typeof globalThis < `u`) return globalThis;
    if (typeof self < `u`) return self;
    if (typeof global < `u`) return global;
  }
  var wr = Cr();
  function Tr(e2) {
    if (typeof e2 != `function` && typeof e2 != `object` || e2.name !== `DOMException`) return false;
    try {
      return new e2(), true;
    } catch (e3) {
      return false;
    }
  }
  function Er() {
    let e2 = wr == null ? void 0 : wr.DOMException;
    return Tr(e2) ? e2 : void 0;
  }
  function Dr() {
    let e2 = function(e3, t2) {
      this.message = e3 || ``, this.name = t2 || `Error`, Error.captureStackTrace && Error.captureStackTrace(this, this.constructor);
    };
    return i(e2, `DOMException`), e2.prototype = Object.create(Error.prototype), Object.defineProperty(e2.prototype, "constructor", { value: e2, writable: true, configurable: true }), e2;
  }
  var Or = Er() || Dr();
  function kr(e2, t2, n2, r2, i2, a2) {
    let o2 = E(e2), s2 = bn(t2);
    return e2._disturbed = true, u((c2, l2) => {
      new Nr(e2, t2, o2, s2, n2, r2, i2, a2, c2, l2)._start();
    });
  }
  var Ar = d(void 0);
  var jr = d(true);
  var Mr = () => false;
  var Nr = class {
    constructor(e2, t2, n2, r2, i2, a2, o2, s2, c2, l2) {
      this._abortAlgorithm = void 0, this._shuttingDown = false, this._shutdownAction = void 0, this._shutdownIsError = false, this._shutdownError = void 0, this._resolveStep = void 0, this._rejectStep = void 0, this._stateChange = 0, this._stateChangeError = void 0, this._resolveStateChange = void 0, this._currentWrite = void 0, this._lastWrite = 0, this._lastWriteSettled = true, this._pendingSettleTicks = 0, this._resolveCurrentWrite = void 0, this._source = e2, this._dest = t2, this._reader = n2, this._writer = r2, this._preventClose = i2, this._preventAbort = a2, this._preventCancel = o2, this._signal = s2, this._resolve = c2, this._reject = l2, this._next = (e3) => {
        e3 ? this._resolveLoop() : p(this._pipeStep(), this._next, this._rejectLoop);
      }, this._stepExecutor = (e3, t3) => {
        this._resolveStep = e3, this._rejectStep = t3;
      }, this._settleTick = () => (this._pendingSettleTicks--, this._pendingSettleTicks === 0 && this._lastWriteSettled && this._runResolveCurrentWrite(), null);
    }
    _start() {
      let e2 = this._source, t2 = this._dest, n2 = this._signal;
      if (n2 !== void 0) {
        let e3 = this._abortAlgorithm = () => this._abort();
        if (n2.aborted) {
          e3();
          return;
        }
        n2.addEventListener(`abort`, e3);
      }
      if (e2._state === `errored` && this._sourceErrored(e2._storedError), t2._state === `errored` && this._destErrored(t2._storedError), e2._state === `closed` && this._sourceClosed(), H(t2) || t2._state === `closed`) {
        let e3 = TypeError(`the destination writable stream closed before all data could be piped to it`);
        this._preventCancel ? this._shutdown(true, e3) : this._shutdownWithAction(this._cancelSource, true, e3);
      }
      this._shuttingDown || (this._watchForStateChanges(), _(this._pipeLoop()));
    }
    _abort() {
      let e2 = this._signal, t2 = e2.reason === void 0 ? new Or(`Aborted`, `AbortError`) : e2.reason;
      this._shutdownWithAction(this._abortDestAndCancelSource, true, t2);
    }
    _pipeLoop() {
      return u((e2, t2) => {
        this._resolveLoop = e2, this._rejectLoop = t2, this._next(false);
      });
    }
    _pipeStep() {
      let e2 = this._source, t2 = this._dest, n2 = this._reader;
      for (; !this._shuttingDown && !t2._backpressure && t2._state === `writable` && !H(t2) && e2._state === `readable` && Fe(n2); ) O(n2, this);
      if (this._shuttingDown) return jr;
      if (t2._backpressure) return p(yr(this._writer), Mr);
      let r2 = u(this._stepExecutor);
      return O(n2, this), r2;
    }
    _chunkSteps(e2) {
      this._write(e2);
      let t2 = this._resolveStep;
      t2 !== void 0 && (this._resolveStep = void 0, this._rejectStep = void 0, t2(false));
    }
    _closeSteps() {
      let e2 = this._resolveStep;
      this._resolveStep = void 0, this._rejectStep = void 0, e2(true);
    }
    _errorSteps(e2) {
      let t2 = this._rejectStep;
      this._resolveStep = void 0, this._rejectStep = void 0, t2(e2);
    }
    _watchForStateChanges() {
      let e2 = this._source, t2 = this._dest;
      h(u((e3) => {
        this._resolveStateChange = e3;
      }), () => (this._runStateChangeSteps(), null)), e2._state === `readable` && ue(this._reader, () => {
        e2._state === `errored` ? this._onStateChange(1, e2._storedError) : this._onStateChange(2, void 0);
      }), (t2._state === `writable` || t2._state === `erroring`) && dr(this._writer, () => {
        this._onStateChange(3, t2._storedError);
      });
    }
    _onStateChange(e2, t2) {
      this._stateChange === 0 && (this._stateChange = e2, this._stateChangeError = t2, this._resolveStateChange());
    }
    _runStateChangeSteps() {
      switch (this._stateChange) {
        case 1:
          this._sourceErrored(this._stateChangeError);
          break;
        case 2:
          this._sourceClosed();
          break;
        case 3:
          this._destErrored(this._stateChangeError);
          break;
        default:
          t();
      }
    }
    _sourceErrored(e2) {
      this._preventAbort ? this._shutdown(true, e2) : this._shutdownWithAction(this._abortDest, true, e2);
    }
    _destErrored(e2) {
      this._preventCancel ? this._shutdown(true, e2) : this._shutdownWithAction(this._cancelSource, true, e2);
    }
    _sourceClosed() {
      this._preventClose ? this._shutdown(false, void 0) : this._shutdownWithAction(this._closeDest, false, void 0);
    }
    _abortDest() {
      return Cn(this._dest, this._shutdownError);
    }
    _cancelSource() {
      return Z(this._source, this._shutdownError);
    }
    _closeDest() {
      return Bn(this._writer);
    }
    _abortDestAndCancelSource() {
      let e2 = this._source, t2 = this._dest, n2 = this._shutdownError, r2 = [];
      return this._preventAbort || r2.push(t2._state === `writable` ? Cn(t2, n2) : d(void 0)), this._preventCancel || r2.push(e2._state === `readable` ? Z(e2, n2) : d(void 0)), Promise.all(r2);
    }
    _shutdownWithAction(e2, t2, n2) {
      if (this._shuttingDown) return;
      this._shuttingDown = true, this._shutdownAction = e2, this._shutdownIsError = t2, this._shutdownError = n2;
      let r2 = this._dest;
      r2._state === `writable` && !H(r2) ? h(this._waitForWritesToFinish(), () => this._performShutdownAction()) : this._performShutdownAction();
    }
    _performShutdownAction() {
      return m(this._shutdownAction.call(this), () => this._finalize(this._shutdownIsError, this._shutdownError), (e2) => this._finalize(true, e2)), null;
    }
    _shutdown(e2, t2) {
      if (this._shuttingDown) return;
      this._shuttingDown = true;
      let n2 = this._dest;
      n2._state === `writable` && !H(n2) ? h(this._waitForWritesToFinish(), () => this._finalize(e2, t2)) : this._finalize(e2, t2);
    }
    _finalize(e2, t2) {
      return Un(this._writer), S(this._reader), this._signal !== void 0 && this._signal.removeEventListener(`abort`, this._abortAlgorithm), e2 ? this._reject(t2) : this._resolve(void 0), null;
    }
    _write(t2) {
      if (this._currentWrite !== void 0) {
        this._currentWrite = p(Wn(this._writer, t2), void 0, e);
        return;
      }
      let n2 = ++this._lastWrite;
      this._lastWriteSettled = false, Gn(this._writer, t2, new Pr(this, n2));
    }
    _writeSettled(e2) {
      e2 === this._lastWrite && (this._lastWriteSettled = true, this._currentWrite === void 0 ? (this._pendingSettleTicks++, p(Ar, this._settleTick)) : this._runResolveCurrentWrite());
    }
    _runResolveCurrentWrite() {
      let e2 = this._resolveCurrentWrite;
      e2 !== void 0 && (this._resolveCurrentWrite = void 0, e2());
    }
    _waitForWritesToFinish() {
      this._currentWrite === void 0 && (this._currentWrite = this._lastWriteSettled ? this._pendingSettleTicks > 0 ? u((e2) => {
        this._resolveCurrentWrite = e2;
      }) : Ar : p(u((e2) => {
        this._resolveCurrentWrite = e2;
      }), void 0, e));
      let t2 = this._currentWrite;
      return p(t2, () => t2 === this._currentWrite ? void 0 : this._waitForWritesToFinish());
    }
  };
  var Pr = class {
    constructor(e2, t2) {
      this._engine = e2, this._writeNumber = t2;
    }
    _resolve() {
      this._engine._writeSettled(this._writeNumber);
    }
    _reject(e2) {
      this._engine._writeSettled(this._writeNumber);
    }
  };
  var ReadableStreamDefaultController = class {
    constructor() {
      throw TypeError(`Illegal constructor`);
    }
    get desiredSize() {
      if (!Fr(this)) throw Wr(`desiredSize`);
      return Br(this);
    }
    close() {
      if (!Fr(this)) throw Wr(`close`);
      if (!J(this)) throw TypeError(`The stream is not in a state that permits close`);
      G(this);
    }
    enqueue(e2 = void 0) {
      if (!Fr(this)) throw Wr(`enqueue`);
      if (!J(this)) throw TypeError(`The stream is not in a state that permits enqueue`);
      return K(this, e2);
    }
    error(e2 = void 0) {
      if (!Fr(this)) throw Wr(`error`);
      q(this, e2);
    }
    [ie](e2) {
      j(this);
      let t2 = this._cancelAlgorithm(e2);
      return zr(this), t2;
    }
    [ae](e2) {
      let t2 = this._controlledReadableStream;
      if (this._queue.length > 0) {
        let n2 = lt(this);
        this._closeRequested && this._queue.length === 0 ? (zr(this), ui(t2)) : Lr(this), e2._chunkSteps(n2);
      } else ke(t2, e2), Lr(this);
    }
    [oe]() {
      return this._queue.length > 0;
    }
    [se]() {
    }
  };
  Object.defineProperties(ReadableStreamDefaultController.prototype, { close: { enumerable: true }, enqueue: { enumerable: true }, error: { enumerable: true }, desiredSize: { enumerable: true } }), i(ReadableStreamDefaultController.prototype.close, `close`), i(ReadableStreamDefaultController.prototype.enqueue, `enqueue`), i(ReadableStreamDefaultController.prototype.error, `error`), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(ReadableStreamDefaultController.prototype, Symbol.toStringTag, { value: `ReadableStreamDefaultController`, configurable: true });
  function Fr(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_controlledReadableStream`) ? false : e2 instanceof ReadableStreamDefaultController;
  }
  var Ir = () => d(void 0);
  function Lr(e2) {
    if (!Rr(e2) || e2._pullAlgorithm === Ir) return;
    if (e2._pulling) {
      e2._pullAgain = true;
      return;
    }
    e2._pulling = true;
    let t2 = e2._pullFulfillCallback, n2 = e2._pullRejectCallback;
    t2 === void 0 && (t2 = () => (e2._pulling = false, e2._pullAgain && (e2._pullAgain = false, Lr(e2)), null), n2 = (t3) => (q(e2, t3), null), e2._pullFulfillCallback = t2, e2._pullRejectCallback = n2), m(e2._pullAlgorithm(), t2, n2);
  }
  function Rr(e2) {
    let t2 = e2._controlledReadableStream;
    return !J(e2) || !e2._started ? false : !!(X(t2) && je(t2) > 0 || Br(e2) > 0);
  }
  function zr(e2) {
    e2._pullAlgorithm = void 0, e2._cancelAlgorithm = void 0, e2._strategySizeAlgorithm = void 0, e2._pullFulfillCallback = void 0, e2._pullRejectCallback = void 0;
  }
  function G(e2) {
    if (!J(e2)) return;
    let t2 = e2._controlledReadableStream;
    e2._closeRequested = true, e2._queue.length === 0 && (zr(e2), ui(t2));
  }
  function K(e2, t2) {
    if (!J(e2)) return;
    let n2 = e2._controlledReadableStream;
    if (X(n2) && je(n2) > 0) Ae(n2, t2, false);
    else {
      let n3;
      try {
        n3 = e2._strategySizeAlgorithm(t2);
      } catch (t3) {
        throw q(e2, t3), t3;
      }
      try {
        ut(e2, t2, n3);
      } catch (t3) {
        throw q(e2, t3), t3;
      }
    }
    Lr(e2);
  }
  function q(e2, t2) {
    let n2 = e2._controlledReadableStream;
    n2._state === `readable` && (j(e2), zr(e2), di(n2, t2));
  }
  function Br(e2) {
    let t2 = e2._controlledReadableStream._state;
    return t2 === `errored` ? null : t2 === `closed` ? 0 : e2._strategyHWM - e2._queueTotalSize;
  }
  function Vr(e2) {
    return !Rr(e2);
  }
  function J(e2) {
    let t2 = e2._controlledReadableStream._state;
    return !e2._closeRequested && t2 === `readable`;
  }
  function Hr(e2, t2, r2, i2, a2, o2, s2) {
    t2._controlledReadableStream = e2, t2._queue = void 0, t2._queueTotalSize = void 0, j(t2), t2._started = false, t2._closeRequested = false, t2._pullAgain = false, t2._pulling = false, t2._pullFulfillCallback = void 0, t2._pullRejectCallback = void 0, t2._strategySizeAlgorithm = s2, t2._strategyHWM = o2, t2._pullAlgorithm = i2, t2._cancelAlgorithm = a2, e2._readableStreamController = t2;
    let c2 = r2(), l2 = () => (t2._started = true, Lr(t2), null);
    c2 === void 0 && i2 === Ir ? t2._started = true : n(c2) ? m(d(c2), l2, (e3) => (q(t2, e3), null)) : v(l2);
  }
  function Ur(e2, t2, n2, r2) {
    let i2 = Object.create(ReadableStreamDefaultController.prototype), a2, o2, s2;
    a2 = t2.start === void 0 ? () => void 0 : () => t2.start(i2), o2 = t2.pull === void 0 ? Ir : () => t2.pull(i2), s2 = t2.cancel === void 0 ? () => d(void 0) : (e3) => t2.cancel(e3), Hr(e2, i2, a2, o2, s2, n2, r2);
  }
  function Wr(e2) {
    return TypeError(`ReadableStreamDefaultController.prototype.${e2} can only be used on a ReadableStreamDefaultController`);
  }
  function Gr(e2, t2) {
    return M(e2._readableStreamController) ? qr(e2) : Kr(e2, t2);
  }
  function Kr(e2, t2) {
    let n2 = E(e2), r2 = false, i2 = false, a2 = false, o2 = false, s2, c2, l2, f2, p2, m2 = u((e3) => {
      p2 = e3;
    }), h2, g2 = () => {
      i2 = false;
      let e3 = h2, t3 = h2;
      h2 = void 0, a2 || K(l2._readableStreamController, e3), o2 || K(f2._readableStreamController, t3), r2 = false, i2 && y2();
    }, _2 = { _chunkSteps: (e3) => {
      h2 = e3, v(g2);
    }, _closeSteps: () => {
      r2 = false, a2 || G(l2._readableStreamController), o2 || G(f2._readableStreamController), a2 && o2 || p2(void 0);
    }, _errorSteps: () => {
      r2 = false;
    } };
    function y2() {
      return r2 ? (i2 = true, d(void 0)) : (r2 = true, O(n2, _2), d(void 0));
    }
    function b2(t3) {
      if (a2 = true, s2 = t3, o2) {
        let t4 = Z(e2, Ue([s2, c2]));
        p2(t4);
      }
      return m2;
    }
    function te2(t3) {
      if (o2 = true, c2 = t3, a2) {
        let t4 = Z(e2, Ue([s2, c2]));
        p2(t4);
      }
      return m2;
    }
    function x2() {
    }
    return l2 = si(x2, y2, b2), f2 = si(x2, y2, te2), ee(me(n2), (e3) => (q(l2._readableStreamController, e3), q(f2._readableStreamController, e3), a2 && o2 || p2(void 0), null)), [l2, f2];
  }
  function qr(e2) {
    let t2 = E(e2), n2 = false, r2 = false, i2 = false, a2 = false, o2 = false, s2, c2, l2, f2, p2, m2 = u((e3) => {
      p2 = e3;
    });
    function h2(e3) {
      ee(me(e3), (n3) => (e3 === t2 && (I(l2._readableStreamController, n3), I(f2._readableStreamController, n3), a2 && o2 || p2(void 0)), null));
    }
    function g2() {
      R(t2) && (S(t2), t2 = E(e2), h2(t2)), O(t2, { _chunkSteps: (t3) => {
        v(() => {
          r2 = false, i2 = false;
          let s3 = t3, c3 = t3;
          if (!a2 && !o2) try {
            c3 = ct(t3);
          } catch (t4) {
            I(l2._readableStreamController, t4), I(f2._readableStreamController, t4), p2(Z(e2, t4));
            return;
          }
          a2 || It(l2._readableStreamController, s3), o2 || It(f2._readableStreamController, c3), n2 = false, r2 ? y2() : i2 && b2();
        });
      }, _closeSteps: () => {
        n2 = false, a2 || F(l2._readableStreamController), o2 || F(f2._readableStreamController), l2._readableStreamController._pendingPullIntos.length > 0 && Bt(l2._readableStreamController, 0), f2._readableStreamController._pendingPullIntos.length > 0 && Bt(f2._readableStreamController, 0), a2 && o2 || p2(void 0);
      }, _errorSteps: () => {
        n2 = false;
      } });
    }
    function _2(s3, c3) {
      D(t2) && (S(t2), t2 = Yt(e2), h2(t2));
      let u2 = c3 ? f2 : l2, d2 = c3 ? l2 : f2;
      nn(t2, s3, 1, { _chunkSteps: (t3) => {
        v(() => {
          r2 = false, i2 = false;
          let s4 = c3 ? o2 : a2;
          if (c3 ? a2 : o2) s4 || Vt(u2._readableStreamController, t3);
          else {
            let n3;
            try {
              n3 = ct(t3);
            } catch (t4) {
              I(u2._readableStreamController, t4), I(d2._readableStreamController, t4), p2(Z(e2, t4));
              return;
            }
            s4 || Vt(u2._readableStreamController, t3), It(d2._readableStreamController, n3);
          }
          n2 = false, r2 ? y2() : i2 && b2();
        });
      }, _closeSteps: (e3) => {
        n2 = false;
        let t3 = c3 ? o2 : a2, r3 = c3 ? a2 : o2;
        t3 || F(u2._readableStreamController), r3 || F(d2._readableStreamController), e3 !== void 0 && (t3 || Vt(u2._readableStreamController, e3), !r3 && d2._readableStreamController._pendingPullIntos.length > 0 && Bt(d2._readableStreamController, 0)), t3 && r3 || p2(void 0);
      }, _errorSteps: () => {
        n2 = false;
      } });
    }
    function y2() {
      if (n2) return r2 = true, d(void 0);
      n2 = true;
      let e3 = Rt(l2._readableStreamController);
      return e3 === null ? g2() : _2(e3._view, false), d(void 0);
    }
    function b2() {
      if (n2) return i2 = true, d(void 0);
      n2 = true;
      let e3 = Rt(f2._readableStreamController);
      return e3 === null ? g2() : _2(e3._view, true), d(void 0);
    }
    function te2(t3) {
      if (a2 = true, s2 = t3, o2) {
        let t4 = Z(e2, Ue([s2, c2]));
        p2(t4);
      }
      return m2;
    }
    function x2(t3) {
      if (o2 = true, c2 = t3, a2) {
        let t4 = Z(e2, Ue([s2, c2]));
        p2(t4);
      }
      return m2;
    }
    function ne2() {
    }
    return l2 = ci(ne2, y2, te2), f2 = ci(ne2, b2, x2), h2(t2), [l2, f2];
  }
  function Jr(e2) {
    return n(e2) && e2.getReader !== void 0;
  }
  function Yr(e2) {
    return Jr(e2) ? Zr(e2.getReader()) : Xr(e2);
  }
  function Xr(t2) {
    let r2, i2 = Qe(t2, `async`), a2 = e, o2 = (e2) => {
      if (!n(e2)) throw TypeError(`The promise returned by the iterator.next() method must fulfill with an object`);
      if (e2.done) G(r2._readableStreamController);
      else {
        let t3 = e2.value;
        K(r2._readableStreamController, t3);
      }
    };
    function s2() {
      let e2;
      try {
        e2 = $e(i2);
      } catch (e3) {
        return f(e3);
      }
      return g(d(e2), o2);
    }
    function c2(e2) {
      let t3 = i2.iterator, r3;
      try {
        r3 = Ke(t3, `return`);
      } catch (e3) {
        return f(e3);
      }
      return r3 === void 0 ? d(void 0) : g(b(r3, t3, [e2]), (e3) => {
        if (!n(e3)) throw TypeError(`The promise returned by the iterator.return() method must fulfill with an object`);
      });
    }
    return r2 = si(a2, s2, c2, 0), r2;
  }
  function Zr(t2) {
    let r2, i2 = e, a2 = (e2) => {
      if (!n(e2)) throw TypeError(`The promise returned by the reader.read() method must fulfill with an object`);
      if (e2.done) G(r2._readableStreamController);
      else {
        let t3 = e2.value;
        K(r2._readableStreamController, t3);
      }
    };
    function o2() {
      let e2;
      try {
        e2 = t2.read();
      } catch (e3) {
        return f(e3);
      }
      return g(e2, a2);
    }
    function s2(e2) {
      try {
        return d(t2.cancel(e2));
      } catch (e3) {
        return f(e3);
      }
    }
    return r2 = si(i2, o2, s2, 0), r2;
  }
  function Qr(e2, t2) {
    C(e2, t2);
    let n2 = e2, r2 = n2 == null ? void 0 : n2.autoAllocateChunkSize, i2 = n2 == null ? void 0 : n2.cancel, a2 = n2 == null ? void 0 : n2.pull, o2 = n2 == null ? void 0 : n2.start, s2 = n2 == null ? void 0 : n2.type;
    return { autoAllocateChunkSize: r2 === void 0 ? void 0 : De(r2, `${t2} has member 'autoAllocateChunkSize' that`), cancel: i2 === void 0 ? void 0 : $r(i2, n2, `${t2} has member 'cancel' that`), pull: a2 === void 0 ? void 0 : ei(a2, n2, `${t2} has member 'pull' that`), start: o2 === void 0 ? void 0 : ti(o2, n2, `${t2} has member 'start' that`), type: s2 === void 0 ? void 0 : ni(s2, `${t2} has member 'type' that`) };
  }
  function $r(e2, t2, n2) {
    return w(e2, n2), (n3) => b(e2, t2, [n3]);
  }
  function ei(e2, t2, n2) {
    return w(e2, n2), (n3) => b(e2, t2, [n3]);
  }
  function ti(e2, t2, n2) {
    return w(e2, n2), (n3) => y(e2, t2, [n3]);
  }
  function ni(e2, t2) {
    if (e2 = `${e2}`, e2 !== `bytes`) throw TypeError(`${t2} '${e2}' is not a valid enumeration value for ReadableStreamType`);
    return e2;
  }
  function ri(e2, t2) {
    return C(e2, t2), { preventCancel: !!(e2 != null && e2.preventCancel) };
  }
  function ii(e2, t2) {
    C(e2, t2);
    let n2 = e2 == null ? void 0 : e2.preventAbort, r2 = e2 == null ? void 0 : e2.preventCancel, i2 = e2 == null ? void 0 : e2.preventClose, a2 = e2 == null ? void 0 : e2.signal;
    return a2 !== void 0 && ai(a2, `${t2} has member 'signal' that`), { preventAbort: !!n2, preventCancel: !!r2, preventClose: !!i2, signal: a2 };
  }
  function ai(e2, t2) {
    if (!vn(e2)) throw TypeError(`${t2} is not an AbortSignal.`);
  }
  function oi(e2, t2) {
    C(e2, t2);
    let n2 = e2 == null ? void 0 : e2.readable;
    Ce(n2, `readable`, `ReadableWritablePair`), Oe(n2, `${t2} has member 'readable' that`);
    let r2 = e2 == null ? void 0 : e2.writable;
    return Ce(r2, `writable`, `ReadableWritablePair`), _n(r2, `${t2} has member 'writable' that`), { readable: n2, writable: r2 };
  }
  var ReadableStream = class {
    constructor(e2 = {}, t2 = {}) {
      e2 === void 0 ? e2 = null : Se(e2, `First parameter`);
      let n2 = un(t2, `Second parameter`), r2 = Qr(e2, `First parameter`);
      if (li(this), r2.type === `bytes`) {
        if (n2.size !== void 0) throw RangeError(`The strategy for a byte stream cannot have a size function`);
        let e3 = z(n2, 0);
        Ut(this, r2, e3);
      } else {
        let e3 = ln(n2), t3 = z(n2, 1);
        Ur(this, r2, t3, e3);
      }
    }
    get locked() {
      if (!Y(this)) throw Q(`locked`);
      return X(this);
    }
    cancel(e2 = void 0) {
      return Y(this) ? X(this) ? f(TypeError(`Cannot cancel a stream that already has a reader`)) : Z(this, e2) : f(Q(`cancel`));
    }
    getReader(e2 = void 0) {
      if (!Y(this)) throw Q(`getReader`);
      return Kt(e2, `First parameter`).mode === void 0 ? E(this) : Yt(this);
    }
    pipeThrough(e2, t2 = {}) {
      if (!Y(this)) throw Q(`pipeThrough`);
      T(e2, 1, `pipeThrough`);
      let n2 = oi(e2, `First parameter`), r2 = ii(t2, `Second parameter`);
      if (X(this)) throw TypeError(`ReadableStream.prototype.pipeThrough cannot be used on a locked ReadableStream`);
      if (V(n2.writable)) throw TypeError(`ReadableStream.prototype.pipeThrough cannot be used on a locked WritableStream`);
      return _(kr(this, n2.writable, r2.preventClose, r2.preventAbort, r2.preventCancel, r2.signal)), n2.readable;
    }
    pipeTo(e2, t2 = {}) {
      if (!Y(this)) return f(Q(`pipeTo`));
      if (e2 === void 0) return f(`Parameter 1 is required in 'pipeTo'.`);
      if (!B(e2)) return f(TypeError(`ReadableStream.prototype.pipeTo's first argument must be a WritableStream`));
      let n2;
      try {
        n2 = ii(t2, `Second parameter`);
      } catch (e3) {
        return f(e3);
      }
      return X(this) ? f(TypeError(`ReadableStream.prototype.pipeTo cannot be used on a locked ReadableStream`)) : V(e2) ? f(TypeError(`ReadableStream.prototype.pipeTo cannot be used on a locked WritableStream`)) : kr(this, e2, n2.preventClose, n2.preventAbort, n2.preventCancel, n2.signal);
    }
    tee() {
      if (!Y(this)) throw Q(`tee`);
      return Ue(Gr(this, false));
    }
    values(e2 = void 0) {
      if (!Y(this)) throw Q(`values`);
      let t2 = ri(e2, `First parameter`);
      return rt(this, t2.preventCancel);
    }
    [Ze](e2) {
      return this.values(e2);
    }
    static from(e2) {
      return Se(e2, `First parameter`), Yr(e2);
    }
  };
  Object.defineProperties(ReadableStream, { from: { enumerable: true } }), Object.defineProperties(ReadableStream.prototype, { cancel: { enumerable: true }, getReader: { enumerable: true }, pipeThrough: { enumerable: true }, pipeTo: { enumerable: true }, tee: { enumerable: true }, values: { enumerable: true }, locked: { enumerable: true } }), i(ReadableStream.from, `from`), i(ReadableStream.prototype.cancel, `cancel`), i(ReadableStream.prototype.getReader, `getReader`), i(ReadableStream.prototype.pipeThrough, `pipeThrough`), i(ReadableStream.prototype.pipeTo, `pipeTo`), i(ReadableStream.prototype.tee, `tee`), i(ReadableStream.prototype.values, `values`), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(ReadableStream.prototype, Symbol.toStringTag, { value: `ReadableStream`, configurable: true }), Object.defineProperty(ReadableStream.prototype, Ze, { value: ReadableStream.prototype.values, writable: true, configurable: true });
  function si(e2, t2, n2, r2 = 1, i2 = cn) {
    let a2 = Object.create(ReadableStream.prototype);
    return li(a2), Hr(a2, Object.create(ReadableStreamDefaultController.prototype), e2, t2, n2, r2, i2), a2;
  }
  function ci(e2, t2, n2) {
    let r2 = Object.create(ReadableStream.prototype);
    return li(r2), Ht(r2, Object.create(ReadableByteStreamController.prototype), e2, t2, n2, 0, void 0), r2;
  }
  function li(e2) {
    e2._state = `readable`, e2._reader = void 0, e2._storedError = void 0, e2._disturbed = false;
  }
  function Y(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_readableStreamController`) ? false : e2 instanceof ReadableStream;
  }
  function X(e2) {
    return e2._reader !== void 0;
  }
  function Z(t2, n2) {
    if (t2._disturbed = true, t2._state === `closed`) return d(void 0);
    if (t2._state === `errored`) return f(t2._storedError);
    ui(t2);
    let r2 = t2._reader;
    if (r2 !== void 0 && R(r2)) {
      let e2 = r2._readIntoRequests;
      r2._readIntoRequests = new x(), e2.forEach((e3) => {
        e3._closeSteps(void 0);
      });
    }
    return g(t2._readableStreamController[ie](n2), e);
  }
  function ui(e2) {
    e2._state = `closed`;
    let t2 = e2._reader;
    if (t2 !== void 0 && (_e(t2), de(t2), D(t2))) {
      let e3 = t2._readRequests;
      t2._readRequests = new x(), e3.forEach((e4) => {
        e4._closeSteps();
      });
    }
  }
  function di(e2, t2) {
    e2._state = `errored`, e2._storedError = t2;
    let n2 = e2._reader;
    n2 !== void 0 && (he(n2, t2), de(n2), D(n2) ? Le(n2, t2) : on(n2, t2));
  }
  function Q(e2) {
    return TypeError(`ReadableStream.prototype.${e2} can only be used on a ReadableStream`);
  }
  function fi(e2, t2) {
    C(e2, t2);
    let n2 = e2 == null ? void 0 : e2.highWaterMark;
    return Ce(n2, `highWaterMark`, `QueuingStrategyInit`), { highWaterMark: we(n2) };
  }
  var pi = (e2) => e2.byteLength;
  i(pi, `size`);
  var ByteLengthQueuingStrategy = class {
    constructor(e2) {
      T(e2, 1, `ByteLengthQueuingStrategy`), e2 = fi(e2, `First parameter`), this._byteLengthQueuingStrategyHighWaterMark = e2.highWaterMark;
    }
    get highWaterMark() {
      if (!hi(this)) throw mi(`highWaterMark`);
      return this._byteLengthQueuingStrategyHighWaterMark;
    }
    get size() {
      if (!hi(this)) throw mi(`size`);
      return pi;
    }
  };
  Object.defineProperties(ByteLengthQueuingStrategy.prototype, { highWaterMark: { enumerable: true }, size: { enumerable: true } }), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(ByteLengthQueuingStrategy.prototype, Symbol.toStringTag, { value: `ByteLengthQueuingStrategy`, configurable: true });
  function mi(e2) {
    return TypeError(`ByteLengthQueuingStrategy.prototype.${e2} can only be used on a ByteLengthQueuingStrategy`);
  }
  function hi(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_byteLengthQueuingStrategyHighWaterMark`) ? false : e2 instanceof ByteLengthQueuingStrategy;
  }
  var gi = () => 1;
  i(gi, `size`);
  var CountQueuingStrategy = class {
    constructor(e2) {
      T(e2, 1, `CountQueuingStrategy`), e2 = fi(e2, `First parameter`), this._countQueuingStrategyHighWaterMark = e2.highWaterMark;
    }
    get highWaterMark() {
      if (!vi(this)) throw _i(`highWaterMark`);
      return this._countQueuingStrategyHighWaterMark;
    }
    get size() {
      if (!vi(this)) throw _i(`size`);
      return gi;
    }
  };
  Object.defineProperties(CountQueuingStrategy.prototype, { highWaterMark: { enumerable: true }, size: { enumerable: true } }), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(CountQueuingStrategy.prototype, Symbol.toStringTag, { value: `CountQueuingStrategy`, configurable: true });
  function _i(e2) {
    return TypeError(`CountQueuingStrategy.prototype.${e2} can only be used on a CountQueuingStrategy`);
  }
  function vi(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_countQueuingStrategyHighWaterMark`) ? false : e2 instanceof CountQueuingStrategy;
  }
  function yi(e2, t2) {
    C(e2, t2);
    let n2 = e2 == null ? void 0 : e2.cancel, r2 = e2 == null ? void 0 : e2.flush, i2 = e2 == null ? void 0 : e2.readableType, a2 = e2 == null ? void 0 : e2.start, o2 = e2 == null ? void 0 : e2.transform, s2 = e2 == null ? void 0 : e2.writableType;
    return { cancel: n2 === void 0 ? void 0 : Ci(n2, e2, `${t2} has member 'cancel' that`), flush: r2 === void 0 ? void 0 : bi(r2, e2, `${t2} has member 'flush' that`), readableType: i2, start: a2 === void 0 ? void 0 : xi(a2, e2, `${t2} has member 'start' that`), transform: o2 === void 0 ? void 0 : Si(o2, e2, `${t2} has member 'transform' that`), writableType: s2 };
  }
  function bi(e2, t2, n2) {
    return w(e2, n2), (n3) => b(e2, t2, [n3]);
  }
  function xi(e2, t2, n2) {
    return w(e2, n2), (n3) => y(e2, t2, [n3]);
  }
  function Si(e2, t2, n2) {
    return w(e2, n2), (n3, r2) => b(e2, t2, [n3, r2]);
  }
  function Ci(e2, t2, n2) {
    return w(e2, n2), (n3) => b(e2, t2, [n3]);
  }
  var TransformStream = class {
    constructor(e2 = {}, t2 = {}, n2 = {}) {
      e2 === void 0 && (e2 = null);
      let r2 = un(t2, `Second parameter`), i2 = un(n2, `Third parameter`), a2 = yi(e2, `First parameter`);
      if (a2.readableType !== void 0) throw RangeError(`Invalid readableType specified`);
      if (a2.writableType !== void 0) throw RangeError(`Invalid writableType specified`);
      let o2 = z(i2, 0), s2 = ln(i2), c2 = z(r2, 1), l2 = ln(r2), d2, f2 = u((e3) => {
        d2 = e3;
      });
      wi(this, f2, c2, l2, o2, s2), Mi(this, a2), a2.start === void 0 ? d2(void 0) : d2(a2.start(this._transformStreamController));
    }
    get readable() {
      if (!Ti(this)) throw Gi(`readable`);
      return this._readable;
    }
    get writable() {
      if (!Ti(this)) throw Gi(`writable`);
      return this._writable;
    }
  };
  Object.defineProperties(TransformStream.prototype, { readable: { enumerable: true }, writable: { enumerable: true } }), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(TransformStream.prototype, Symbol.toStringTag, { value: `TransformStream`, configurable: true });
  function wi(e2, t2, n2, r2, i2, a2) {
    function o2() {
      return t2;
    }
    function s2(t3) {
      return Ri(e2, t3);
    }
    function c2(t3) {
      return zi(e2, t3);
    }
    function l2() {
      return Bi(e2);
    }
    e2._writable = xn(o2, s2, l2, c2, n2, r2);
    function u2() {
      return Vi(e2);
    }
    function d2(t3) {
      return Hi(e2, t3);
    }
    e2._readable = si(o2, u2, d2, i2, a2), e2._backpressure = void 0, e2._backpressureChangePromise = void 0, e2._backpressureChangePromise_resolve = void 0, ki(e2, true), e2._transformStreamController = void 0;
  }
  function Ti(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_transformStreamController`) ? false : e2 instanceof TransformStream;
  }
  function Ei(e2, t2) {
    q(e2._readable._readableStreamController, t2), Di(e2, t2);
  }
  function Di(e2, t2) {
    Ni(e2._transformStreamController), nr(e2._writable._writableStreamController, t2), Oi(e2);
  }
  function Oi(e2) {
    e2._backpressure && ki(e2, false);
  }
  function ki(e2, t2) {
    e2._backpressureChangePromise !== void 0 && e2._backpressureChangePromise_resolve(), e2._backpressureChangePromise = u((t3) => {
      e2._backpressureChangePromise_resolve = t3;
    }), e2._backpressure = t2;
  }
  var TransformStreamDefaultController = class {
    constructor() {
      throw TypeError(`Illegal constructor`);
    }
    get desiredSize() {
      if (!Ai(this)) throw Ui(`desiredSize`);
      let e2 = this._controlledTransformStream._readable._readableStreamController;
      return Br(e2);
    }
    enqueue(e2 = void 0) {
      if (!Ai(this)) throw Ui(`enqueue`);
      Pi(this, e2);
    }
    error(e2 = void 0) {
      if (!Ai(this)) throw Ui(`error`);
      Fi(this, e2);
    }
    terminate() {
      if (!Ai(this)) throw Ui(`terminate`);
      Li(this);
    }
  };
  Object.defineProperties(TransformStreamDefaultController.prototype, { enqueue: { enumerable: true }, error: { enumerable: true }, terminate: { enumerable: true }, desiredSize: { enumerable: true } }), i(TransformStreamDefaultController.prototype.enqueue, `enqueue`), i(TransformStreamDefaultController.prototype.error, `error`), i(TransformStreamDefaultController.prototype.terminate, `terminate`), typeof Symbol.toStringTag == `symbol` && Object.defineProperty(TransformStreamDefaultController.prototype, Symbol.toStringTag, { value: `TransformStreamDefaultController`, configurable: true });
  function Ai(e2) {
    return !n(e2) || !Object.prototype.hasOwnProperty.call(e2, `_controlledTransformStream`) ? false : e2 instanceof TransformStreamDefaultController;
  }
  function ji(e2, t2, n2, r2, i2) {
    t2._controlledTransformStream = e2, e2._transformStreamController = t2, t2._transformAlgorithm = n2, t2._flushAlgorithm = r2, t2._cancelAlgorithm = i2, t2._transformRejectCallback = void 0, t2._finishPromise = void 0, t2._finishPromise_resolve = void 0, t2._finishPromise_reject = void 0;
  }
  function Mi(e2, t2) {
    let n2 = Object.create(TransformStreamDefaultController.prototype), r2, i2, a2;
    r2 = t2.transform === void 0 ? (e3) => {
      try {
        return Pi(n2, e3), d(void 0);
      } catch (e4) {
        return f(e4);
      }
    } : (e3) => t2.transform(e3, n2), i2 = t2.flush === void 0 ? () => d(void 0) : () => t2.flush(n2), a2 = t2.cancel === void 0 ? () => d(void 0) : (e3) => t2.cancel(e3), ji(e2, n2, r2, i2, a2);
  }
  function Ni(e2) {
    e2._transformAlgorithm = void 0, e2._flushAlgorithm = void 0, e2._cancelAlgorithm = void 0, e2._transformRejectCallback = void 0;
  }
  function Pi(e2, t2) {
    let n2 = e2._controlledTransformStream, r2 = n2._readable._readableStreamController;
    if (!J(r2)) throw TypeError(`Readable side is not in a state that permits enqueue`);
    try {
      K(r2, t2);
    } catch (e3) {
      throw Di(n2, e3), n2._readable._storedError;
    }
    Vr(r2) !== n2._backpressure && ki(n2, true);
  }
  function Fi(e2, t2) {
    Ei(e2._controlledTransformStream, t2);
  }
  function Ii(e2, t2) {
    let n2 = e2._transformRejectCallback;
    return n2 === void 0 && (n2 = (t3) => {
      throw Ei(e2._controlledTransformStream, t3), t3;
    }, e2._transformRejectCallback = n2), g(e2._transformAlgorithm(t2), void 0, n2);
  }
  function Li(e2) {
    let t2 = e2._controlledTransformStream, n2 = t2._readable._readableStreamController;
    G(n2), Di(t2, TypeError(`TransformStream terminated`));
  }
  function Ri(e2, t2) {
    let n2 = e2._transformStreamController;
    if (e2._backpressure) {
      let r2 = e2._backpressureChangePromise;
      return g(r2, () => {
        let r3 = e2._writable;
        if (r3._state === `erroring`) throw r3._storedError;
        return Ii(n2, t2);
      });
    }
    return Ii(n2, t2);
  }
  function zi(e2, t2) {
    let n2 = e2._transformStreamController;
    if (n2._finishPromise !== void 0) return n2._finishPromise;
    let r2 = e2._readable;
    n2._finishPromise = u((e3, t3) => {
      n2._finishPromise_resolve = e3, n2._finishPromise_reject = t3;
    });
    let i2 = n2._cancelAlgorithm(t2);
    return Ni(n2), m(i2, () => (r2._state === `errored` ? $(n2, r2._storedError) : (q(r2._readableStreamController, t2), Wi(n2)), null), (e3) => (q(r2._readableStreamController, e3), $(n2, e3), null)), n2._finishPromise;
  }
  function Bi(e2) {
    let t2 = e2._transformStreamController;
    if (t2._finishPromise !== void 0) return t2._finishPromise;
    let n2 = e2._readable;
    t2._finishPromise = u((e3, n3) => {
      t2._finishPromise_resolve = e3, t2._finishPromise_reject = n3;
    });
    let r2 = t2._flushAlgorithm();
    return Ni(t2), m(r2, () => (n2._state === `errored` ? $(t2, n2._storedError) : (G(n2._readableStreamController), Wi(t2)), null), (e3) => (q(n2._readableStreamController, e3), $(t2, e3), null)), t2._finishPromise;
  }
  function Vi(e2) {
    return ki(e2, false), e2._backpressureChangePromise;
  }
  function Hi(e2, t2) {
    let n2 = e2._transformStreamController;
    if (n2._finishPromise !== void 0) return n2._finishPromise;
    let r2 = e2._writable;
    n2._finishPromise = u((e3, t3) => {
      n2._finishPromise_resolve = e3, n2._finishPromise_reject = t3;
    });
    let i2 = n2._cancelAlgorithm(t2);
    return Ni(n2), m(i2, () => (r2._state === `errored` ? $(n2, r2._storedError) : (nr(r2._writableStreamController, t2), Oi(e2), Wi(n2)), null), (t3) => (nr(r2._writableStreamController, t3), Oi(e2), $(n2, t3), null)), n2._finishPromise;
  }
  function Ui(e2) {
    return TypeError(`TransformStreamDefaultController.prototype.${e2} can only be used on a TransformStreamDefaultController`);
  }
  function Wi(e2) {
    e2._finishPromise_resolve !== void 0 && (e2._finishPromise_resolve(), e2._finishPromise_resolve = void 0, e2._finishPromise_reject = void 0);
  }
  function $(e2, t2) {
    e2._finishPromise_reject !== void 0 && (_(e2._finishPromise), e2._finishPromise_reject(t2), e2._finishPromise_resolve = void 0, e2._finishPromise_reject = void 0);
  }
  function Gi(e2) {
    return TypeError(`TransformStream.prototype.${e2} can only be used on a TransformStream`);
  }

  // ../../app/plugins/js/libs/src/streams.js
  for (const [name, value] of Object.entries(ponyfill_exports)) {
    if (typeof globalThis[name] === "undefined") globalThis[name] = value;
  }
})();
