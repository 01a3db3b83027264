// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefile/raison_systeme.h"

namespace pionvert {

std::string raison_systeme(const std::error_code& code) {
  const std::error_condition condition = code.default_error_condition();
  if (condition == std::errc::no_space_on_device) return "le disque est plein";
  if (condition == std::errc::file_too_large) return "le fichier dépasse la taille permise";
  if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
    return "droits insuffisants";
  if (condition == std::errc::read_only_file_system) return "le disque est en lecture seule";
  if (condition == std::errc::no_such_file_or_directory) return "le chemin n'existe pas";
  if (condition == std::errc::not_a_directory) return "un élément du chemin n'est pas un dossier";
  if (condition == std::errc::is_a_directory) return "c'est un dossier";
  if (condition == std::errc::file_exists) return "le nom est déjà pris";
  if (condition == std::errc::filename_too_long) return "le nom est trop long";
  if (condition == std::errc::too_many_symbolic_link_levels) return "boucle de liens symboliques";
  if (condition == std::errc::io_error) return "erreur d'entrée-sortie du disque";
  if (condition == std::errc::too_many_files_open || condition == std::errc::too_many_files_open_in_system)
    return "trop de fichiers ouverts";
  if (condition == std::errc::device_or_resource_busy || condition == std::errc::text_file_busy)
    return "le fichier est occupé";
  return "erreur système n° " + std::to_string(code.value());
}

std::string raison_errno(int numero) { return raison_systeme(std::error_code(numero, std::generic_category())); }

}  // namespace pionvert
