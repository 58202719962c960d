# Sourced by the Windows scripts, after wineboot, with WINE, WINESERVER and WINEPREFIX set.

# Windows has Arial, Times New Roman and Courier New, in which the windows and tables are
# measured; Wine has none of them. Their metric twins from Debian, as on Linux, go where Windows
# keeps its fonts (Qt's offscreen platform reads that folder), and Wine stands them in for the
# originals in its own windows.
richteSchriftenEin() {
    cp /usr/share/fonts/truetype/liberation/Liberation*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    for paar in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" \
        "Courier New=Liberation Mono"; do
        "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${paar%%=*}" /d "${paar#*=}" /f \
            > /dev/null 2>&1
    done
}

# With DISPLAY set: waits until wandlex.exe's main window is mapped on that display with the
# program's caption; fails after 90 s, with the log named.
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

# Ends every program of the prefix and starts its server anew, to stay up: Wine's desktop then
# starts afresh too, on the display DISPLAY names now.
starteWineNeu() {
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
    "$WINESERVER" -p
}
