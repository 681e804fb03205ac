# SPDX-License-Identifier: MIT
# Bash completion for ovik-tool: its commands, each command's options, and
# adventure (*.zdv) or JSON (*.json) files where a command takes them.
_ovik_tool()
{
    local current previous command options files
    current=${COMP_WORDS[COMP_CWORD]}
    previous=${COMP_WORDS[COMP_CWORD-1]}
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "check info export import render new thumbnail diff merge git-setup stats help --help" -- "$current"))
        return
    fi
    command=${COMP_WORDS[1]}
    case $command in
        check) options="--help"; files=zdv ;;
        info) options="--level --all --help"; files=zdv ;;
        export) options="-o --output --level --help"; files=zdv ;;
        import) options="-o --output --level --help"; files=json ;;
        render) options="--level --sheet -o --output --scale --chart --size --help"; files=zdv ;;
        stats) options="--csv --json --help"; files=zdv ;;
        new) options="-o --output --sample --help"; files=zdv ;;
        thumbnail) options="--help"; files=zdv ;;
        diff) options="--level --cells --json --help"; files=zdv ;;
        merge) options="-o --output --help"; files=zdv ;;
        git-setup) options="--help"; files= ;;
        *) return ;;
    esac
    case $previous in
        --level|--scale|--size) COMPREPLY=(); return ;;
        --chart)
            COMPREPLY=($(compgen -W "level goal startSpeed endSpeed speedRiseLines nextElements speciality letterAppearance elements letters solid breakable background clear letterCells p1Source otherCells" -- "$current"))
            return ;;
        -o|--output)
            case $command in
                export) files=json ;;
                render) files=png ;;
                *) files=zdv ;;
            esac ;;
    esac
    if [[ $current == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$current"))
        return
    fi
    [ "$command" = thumbnail ] && [ "$COMP_CWORD" -eq 3 ] && files=png
    if [ -n "$files" ]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -X "!*.$files" -- "$current") $(compgen -d -- "$current"))
    fi
}
complete -F _ovik_tool ovik-tool
