// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a call to the system failed, in French words a player can act on.

#include <string>
#include <system_error>

namespace pionvert {

// "le disque est plein", "droits insuffisants"… for the usual causes; otherwise the error's
// number. Works for errno values (generic category) and the platform's own codes alike.
std::string raison_systeme(const std::error_code& code);

// The same for errno as a system call left it.
std::string raison_errno(int numero);

}  // namespace pionvert
