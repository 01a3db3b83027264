#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks it as a desktop would: every file in place,
# the desktop entry and the file type accepted by the desktop's own tools, a game file recognised
# and sent to the program, the AppStream metadata as software centres read it, both programs
# answering --version without a display, man pages found by man, one that documents every command
# and option of the tool, and the tool's bash completion where bash-completion loads it.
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
  "metainfo/$id.metainfo.xml" man/man6/pionvert-cli.6.gz man/man6/pionvert.6.gz \
  bash-completion/completions/pionvert-cli doc/pionvert3/README.md.gz doc/pionvert3/copyright \
  doc/pionvert3/changelog.gz doc/pionvert3/changelog.Debian.gz pionvert3/start.sch; do
  [ -f "$share/$fichier" ] || faute "share/$fichier manque"
done
# The licence, as a distribution reads it: the machine-readable copyright names it for every file.
grep -qxF "License: GPL-3+" "$share/doc/pionvert3/copyright" || faute "copyright : licence GPL-3+ absente"
grep -qxF "Files: *" "$share/doc/pionvert3/copyright" || faute "copyright : aucun paragraphe « Files: * »"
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

# --- AppStream: valid, and saying what the desktop entry and the prefix say --------------------------
metainfo="$share/metainfo/$id.metainfo.xml"
validation="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || faute "appstreamcli validate : $validation"
grep -q '^[EW]:' <<< "$validation" && faute "appstreamcli validate : $validation"
validation="$(appstreamcli validate-tree --no-net "$prefixe" 2>&1)" || faute "appstreamcli validate-tree : $validation"
valeur() { xmllint --xpath "$1" "$metainfo" 2> /dev/null; }
[ "$(valeur 'string(/component/id)')" = "$id" ] || faute "AppStream : id « $(valeur 'string(/component/id)') »"
[ "$(valeur 'string(/component/launchable[@type="desktop-id"])')" = "$id.desktop" ] || faute "AppStream : launchable"
categories="$(valeur '/component/categories/category/text()' | sed 's/$/;/' | tr -d '\n')"
grep -qxF "Categories=$categories" "$entree" || faute "AppStream : catégories « $categories »"
for programme in $(valeur '/component/provides/binary/text()'); do
  [ -x "$prefixe/games/$programme" ] || faute "AppStream : games/$programme n'est pas installé"
done
[ "$(valeur 'count(/component/provides/binary)')" = 2 ] || faute "AppStream : les deux programmes"
[ "$(valeur 'string(/component/provides/mediatype)')" = application/x-pionvert-partie ] || faute "AppStream : le type"
[ "$(valeur 'string(/component/releases/release[1]/@version)')" = "$version" ] || faute "AppStream : version"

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

# --- The man pages: found by man, well formed; a section for each command and option of the tool ----
for page in pionvert-cli.6 pionvert.6; do
  trouvee="$(MANPATH="$share/man" man -w "${page%.*}" 2>&1)" || true
  [ "$trouvee" = "$share/man/man${page##*.}/$page.gz" ] || faute "man -w ${page%.*} : « $trouvee »"
  avertissements="$(zcat "$share/man/man${page##*.}/$page.gz" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1)"
  [ -z "$avertissements" ] || faute "groff sur $page : $avertissements"
  zgrep -qF "Pionvert3 $version" "$share/man/man${page##*.}/$page.gz" || faute "$page ne porte pas la version $version"
done
manuel="$(zcat "$share/man/man6/pionvert-cli.6.gz")"
commandes="$("$prefixe/games/pionvert-cli" --help | sed -n 's/^  \([^ ]\+\).*/\1/p')"
[ -n "$commandes" ] || faute "pionvert-cli --help ne liste aucune commande"
for commande in $commandes; do
  section="$(sed -n "/^\.SS \"$commande[ \"]/,/^\.S[SH] /p" <<< "$manuel" | sed 's/\\-/-/g')"
  [ -n "$section" ] || faute "le manuel ne décrit pas « $commande »"
  # The options of the command's usage lines, its help's first paragraph.
  for option in $("$prefixe/games/pionvert-cli" "$commande" --help | sed '/^$/q' | grep -o -- '--[a-z-]\+' | sort -u); do
    grep -qF -- "$option" <<< "$section" || faute "le manuel ne décrit pas « $commande $option »"
  done
done

# --- The bash completion, as bash-completion loads it on the first <TAB> ---------------------------
if [ -f /usr/share/bash-completion/bash_completion ]; then
  chargee="$(XDG_DATA_DIRS="$share" bash -c 'source /usr/share/bash-completion/bash_completion
    _completion_loader pionvert-cli; complete -p pionvert-cli' 2>&1)" || true
  [ "$chargee" = "complete -F _pionvert_cli pionvert-cli" ] || faute "complétion de pionvert-cli : « $chargee »"
fi

[ "$fautes" -eq 0 ] || exit 1
echo "installation conforme"
