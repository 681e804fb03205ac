# SPDX-License-Identifier: MIT
# Bash completion for ovik-tool: its commands, each command's options, and
# adventure (*.zdv) or JSON (*.json) files where a command takes them.
_ovik_tool()
{
    local current previous command options files
    current=${COMP_WORDS[COMP_CWORD]}
    previous=${COMP_WORDS[COMP_CWORD-1]}
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "check info export import render new thumbnail diff merge git-setup replace set stats run help --help" -- "$current"))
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
        replace) options="--find --with --levels -o --output --help"; files=zdv ;;
        set) options="--levels --type --lines-to-finish --seconds-to-finish --start-speed --end-speed --speed-up-lines --next-elements --speciality --letter-appearance --elements --letters -o --output --help"; files=zdv ;;
        run) options="-o --output --timeout --help"; files=js ;;
        *) return ;;
    esac
    case $previous in
        --level|--scale|--levels|--lines-to-finish|--seconds-to-finish|--start-speed|--end-speed|--speed-up-lines|--next-elements|--elements|--letters|--size|--timeout) COMPREPLY=(); return ;;
        --find|--with)
            # Quoted, so that "P1 source" stays one word.
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$(printf '%s\n' Solid Breakable Background Clear Carrot Tablet Net 'Repair kit' Antivirus Finish 'Laser beam' 'Magnif. glass' Wine Genie 'Destroy kit' 'Self-destr. virus' 'P1 source' Breakable:keep Breakable:random)" -- "$current"))
            local i
            for i in "${!COMPREPLY[@]}"; do COMPREPLY[i]=$(printf '%q' "${COMPREPLY[i]}"); done
            return ;;
        --type) COMPREPLY=($(compgen -W "normal bonus" -- "$current")); return ;;
        --speciality|--letter-appearance) COMPREPLY=($(compgen -W "none low medium high" -- "$current")); return ;;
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
    [ "$command" = run ] && [ "$COMP_CWORD" -ge 3 ] && files=zdv
    if [ -n "$files" ]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -X "!*.$files" -- "$current") $(compgen -d -- "$current"))
    fi
}
complete -F _ovik_tool ovik-tool
