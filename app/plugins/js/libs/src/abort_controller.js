// AbortController and AbortSignal from abortcontroller-polyfill.
import { AbortController, AbortSignal } from 'abortcontroller-polyfill/dist/cjs-ponyfill';

if (typeof globalThis.AbortController === 'undefined') globalThis.AbortController = AbortController;
if (typeof globalThis.AbortSignal === 'undefined') globalThis.AbortSignal = AbortSignal;
