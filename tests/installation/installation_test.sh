#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a desktop would: every file in place,
# the desktop entry and the file type accepted by the desktop's own tools, a game file recognised
# and sent to the program, both programs answering --version without a display, and a man page
# that documents every command of the tool.
# Arguments: the build folder, the desktop id, the project's version, a game file.
set -euo pipefail
construction="$1" id="$2" version="$3" partie="$4"

prefixe="$(mktemp -d)"
trap 'rm -rf "$prefixe"' EXIT
cmake --install "$construction" --prefix "$prefixe" > /dev/null
share="$prefixe/share"
fautes=0
faute() {
  echo "FAUTE : $*" >&2
  fautes=$((fautes + 1))
}

# --- Files in place -------------------------------------------------------------------------------
for programme in pionvert pionvert-cli; do
  [ -x "$prefixe/games/$programme" ] || faute "games/$programme manque"
done
for fichier in "applications/$id.desktop" "mime/packages/$id.xml" "icons/hicolor/scalable/apps/$id.svg" \
  man/man6/pionvert-cli.6.gz doc/pionvert3/README.md.gz doc/pionvert3/copyright doc/pionvert3/changelog.gz \
  doc/pionvert3/changelog.Debian.gz pionvert3/start.sch; do
  [ -f "$share/$fichier" ] || faute "share/$fichier manque"
done
for taille in 48 128; do
  icone="$share/icons/hicolor/${taille}x${taille}/apps/$id.png"
  file "$icone" | grep -q "PNG image data, $taille x $taille," || faute "icône $taille px : $(file "$icone")"
done

# --- Desktop entry and file type, as their validators see them -------------------------------------
entree="$share/applications/$id.desktop"
validation="$(desktop-file-validate "$entree" 2>&1)" || true
[ -z "$validation" ] || faute "desktop-file-validate : $validation"
for ligne in "Exec=$prefixe/games/pionvert %f" "MimeType=application/x-pionvert-partie;" "Categories=Game;BoardGame;" "Icon=$id"; do
  grep -qxF "$ligne" "$entree" || faute "l'entrée de bureau n'a pas « $ligne »"
done
xmllint --noout "$share/mime/packages/$id.xml" || faute "xmllint refuse le type de fichier"

# --- A game file, as a file manager or a mail client would open it ---------------------------------
# Only the prefix is looked at, with the desktop-neutral rules of xdg-utils.
unset DISPLAY WAYLAND_DISPLAY KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID DESKTOP_SESSION
export XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share" XDG_CONFIG_HOME="$prefixe/config" \
  XDG_CONFIG_DIRS="$prefixe/config" XDG_CURRENT_DESKTOP=X-Generic XDG_MENU_PREFIX= HOME="$prefixe/maison"
mise_a_jour="$(update-mime-database "$share/mime" 2>&1)" || faute "update-mime-database a échoué"
[ -z "$mise_a_jour" ] || faute "update-mime-database : $mise_a_jour"
update-desktop-database "$share/applications" || faute "update-desktop-database a échoué"
cp "$partie" "$prefixe/Alice-Bob_3.sch"
type="$(xdg-mime query filetype "$prefixe/Alice-Bob_3.sch" 2>&1)" || true
[ "$type" = application/x-pionvert-partie ] || faute "type d'un fichier de partie : « $type »"
defaut="$(xdg-mime query default application/x-pionvert-partie 2>&1)" || true
[ "$defaut" = "$id.desktop" ] || faute "programme par défaut du type : « $defaut »"

# --- The installed programs ------------------------------------------------------------------------
# With the X11 platform and no display, the window would abort if it started.
reponse="$(QT_QPA_PLATFORM=xcb "$prefixe/games/pionvert" --version 2>&1)" || faute "pionvert --version a échoué"
[ "$reponse" = "pionvert (Pionvert3) $version" ] || faute "pionvert --version : « $reponse »"
reponse="$("$prefixe/games/pionvert-cli" --version 2>&1)" || faute "pionvert-cli --version a échoué"
[ "$reponse" = "pionvert-cli (Pionvert3) $version" ] || faute "pionvert-cli --version : « $reponse »"

# --- The man page: well formed, and a section for each command the tool lists ----------------------
manuel="$(zcat "$share/man/man6/pionvert-cli.6.gz")"
avertissements="$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z <<< "$manuel" 2>&1)"
[ -z "$avertissements" ] || faute "groff : $avertissements"
commandes="$("$prefixe/games/pionvert-cli" --help | sed -n 's/^  \([^ ]\+\).*/\1/p')"
[ -n "$commandes" ] || faute "pionvert-cli --help ne liste aucune commande"
for commande in $commandes; do
  grep -q "^\.SS \"$commande[ \"]" <<< "$manuel" || faute "le manuel ne décrit pas « $commande »"
done
grep -qF "Pionvert3 $version" <<< "$manuel" || faute "le manuel ne porte pas la version $version"

[ "$fautes" -eq 0 ] || exit 1
echo "installation conforme"
