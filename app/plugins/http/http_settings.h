#pragma once
// The settings HTTP clients read when they are made. One seam, so where the
// settings come from can change without touching the clients.

namespace tw::http {

// True when the user turned the certificate check off (read at start).
bool acceptsAnyCertificate();

}  // namespace tw::http
