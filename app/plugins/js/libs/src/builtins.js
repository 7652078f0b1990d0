// Newer standard-library members the engine lacks (plugins and the other
// libraries use them), from core-js. The worker evaluates this library on
// the first use of one of them.
import 'core-js/modules/es.array.find-last';
import 'core-js/modules/es.array.find-last-index';
import 'core-js/modules/es.array.to-reversed';
import 'core-js/modules/es.array.to-sorted';
import 'core-js/modules/es.array.to-spliced';
import 'core-js/modules/es.array.with';
import 'core-js/modules/es.object.group-by';
import 'core-js/modules/es.map.group-by';
import 'core-js/modules/es.promise.with-resolvers';
import 'core-js/modules/es.string.is-well-formed';
import 'core-js/modules/es.string.to-well-formed';

