// FormData, File and Blob from formdata-polyfill (and fetch-blob), plus the
// multipart encoder fetch uses for FormData bodies.
import { FormData, File, formDataToBlob } from 'formdata-polyfill/esm.min.js';
import Blob from 'fetch-blob';

Object.assign(globalThis, { FormData, File, Blob });
Object.defineProperty(globalThis, '__twFormDataToBlob', { value: (form) => formDataToBlob(form, Blob) });
