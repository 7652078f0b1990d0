// URL and URLSearchParams from whatwg-url, the reference implementation of
// the URL standard.
import { URL, URLSearchParams } from 'whatwg-url';

globalThis.URL = URL;
globalThis.URLSearchParams = URLSearchParams;
