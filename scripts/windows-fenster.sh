# Sourced by the Windows scripts, with DISPLAY set: waits until wandlex.exe's main window is
# mapped on that display with the program's caption; fails after 90 s, with the log named.
HAUPTFENSTER_TITEL=$(sed -n 's/^inline constexpr std::string_view Titel = "\(.*\)";$/\1/p' \
    src/gui/app/form1_texte.h)
warteAufHauptfenster() {
    ende=$(($(date +%s) + 90))
    while [ "$(date +%s)" -lt "$ende" ]; do
        for id in $(xdotool search --onlyvisible --name "Umrechnen leicht gemacht" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = "$HAUPTFENSTER_TITEL" ] &&
                xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
                echo "The main window is mapped: \"$HAUPTFENSTER_TITEL\" ($(xwininfo -id "$id" |
                    sed -n 's/^ *Width: //p')x$(xwininfo -id "$id" | sed -n 's/^ *Height: //p'))"
                return 0
            fi
        done
        sleep 1
    done
    echo "No main window \"$HAUPTFENSTER_TITEL\" on $DISPLAY after 90 s; the program said:" >&2
    cat "$1" >&2
    return 1
}
