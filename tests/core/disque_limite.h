// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disk that fills up in the middle of a file: the limit on file sizes makes writes fail the
// same way, for root too.

#include <sys/resource.h>

#include <csignal>

namespace pionvert::exemples {

// Writes past octets bytes of a file fail while it lives.
class DisqueLimite {
 public:
  explicit DisqueLimite(rlim_t octets) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &ancienne_);
    rlimit limite = ancienne_;
    limite.rlim_cur = octets;
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~DisqueLimite() {
    ::setrlimit(RLIMIT_FSIZE, &ancienne_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit ancienne_{};
  void (*signal_)(int);
};

}  // namespace pionvert::exemples
