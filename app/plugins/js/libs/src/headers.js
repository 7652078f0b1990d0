// Headers from whatwg-fetch. Request.js already installs the same class (its
// requests need it); this keeps Headers available if that library failed.
import { Headers } from 'whatwg-fetch';

if (typeof globalThis.Headers === 'undefined') globalThis.Headers = Headers;
