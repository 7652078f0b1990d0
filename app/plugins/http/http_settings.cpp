/*
 * Reads the certificate-check setting from the shared atomic override flag.
 */
#include "plugins/http/http_settings.h"

#include "core/net/http_overrides.h"

namespace tw::http {

bool acceptsAnyCertificate() {
  return HttpOverrides::acceptAnyCertificate.load();
}

}  // namespace tw::http
