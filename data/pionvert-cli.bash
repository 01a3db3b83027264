# bash completion for pionvert-cli: its commands, each command's options, game files (.sch) where
# one is read, PGN files for importer, the legal moves for jouer. Uses bash-completion's helpers
# when they are loaded, plain compgen otherwise.

# Files ending in ."$1" (any file without it), and folders to reach them.
_pionvert_cli_fichiers() {
  if declare -F _filedir > /dev/null; then
    _filedir "${1-}"
    return
  fi
  compopt -o filenames 2> /dev/null
  local IFS=$'\n' filtre=()
  [[ ${1-} ]] && filtre=(-X "!*.$1")
  COMPREPLY=($(compgen -d -- "$cur") $(compgen -f "${filtre[@]}" -- "$cur"))
}

_pionvert_cli_dossiers() {
  if declare -F _filedir > /dev/null; then
    _filedir -d
    return
  fi
  compopt -o filenames 2> /dev/null
  local IFS=$'\n'
  COMPREPLY=($(compgen -d -- "$cur"))
}

_pionvert_cli() {
  local cur prev words cword
  if declare -F _init_completion > /dev/null; then
    _init_completion || return
  else
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
    cur=${words[cword]}
    prev=${words[cword - 1]}
  fi
  COMPREPLY=()

  if ((cword == 1)); then
    COMPREPLY=($(compgen -W "afficher fen coups jouer nouvelle perft verifier historique nulle parties pgn
      importer carnet analyser resultat --help --version" -- "$cur"))
    return
  fi

  # The options that take a value, then the flags, as each command's --help gives them.
  local commande=${words[1]} valeurs="" drapeaux=""
  case $commande in
    afficher | fen | perft | verifier | historique | nulle) ;;
    coups) drapeaux="--uci" ;;
    jouer) valeurs="--dossier" drapeaux="--remplacer" ;;
    nouvelle) valeurs="--blancs --noirs --dossier" drapeaux="--remplacer" ;;
    parties) valeurs="--dossier" drapeaux="--temps --pgn --carnet" ;;
    pgn) valeurs="--dossier" drapeaux="--carnet" ;;
    importer) valeurs="--partie --blancs --noirs --dossier" drapeaux="--remplacer" ;;
    carnet) valeurs="--ajouter --commentaire --temps --dossier" drapeaux="--reponse" ;;
    analyser) valeurs="--profondeur --temps --lignes --moteur" ;;
    resultat) valeurs="--raison --date --dossier" drapeaux="--proposer-nulle" ;;
    *) return ;;
  esac

  if [[ " $valeurs " == *" $prev "* ]]; then
    case $prev in
      --dossier) _pionvert_cli_dossiers ;;
      --moteur)
        if [[ $cur == */* ]]; then
          _pionvert_cli_fichiers
        else
          COMPREPLY=($(compgen -c -- "$cur"))
        fi
        ;;
      --raison) COMPREPLY=($(compgen -W "accord abandon temps arbitre repetition 50coups" -- "$cur")) ;;
    esac
    return
  fi
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$valeurs $drapeaux --help" -- "$cur"))
    return
  fi

  # The rank of this word among the command's own words, options and their values left out; the
  # first of them is the file the command reads.
  local i rang=0 fichier=""
  for ((i = 2; i < cword; i++)); do
    if [[ " $valeurs " == *" ${words[i]} "* ]]; then
      ((i++))
    elif [[ ${words[i]} != -* ]]; then
      if ((rang++ == 0)); then fichier=${words[i]}; fi
    fi
  done

  case $commande:$rang in
    importer:0) _pionvert_cli_fichiers pgn ;;
    parties:*) _pionvert_cli_dossiers ;;
    jouer:1)
      # The moves the tool itself lists for the file named before.
      [[ -f $fichier ]] || return
      local IFS=$'\n'
      COMPREPLY=($(compgen -W "$("${words[0]}" coups "$fichier" 2> /dev/null)" -- "$cur"))
      ;;
    resultat:1) COMPREPLY=($(compgen -W "nulle gain perte abandon" -- "$cur")) ;;
    *:0) _pionvert_cli_fichiers sch ;;
  esac
}
complete -F _pionvert_cli pionvert-cli
