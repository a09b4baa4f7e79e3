# Sourced by the tests of the real program: a private data folder under $work, no sound, the software renderer, and
# an X server of its own with a 540×960 screen, on which the game opens a window of 486×864. The points that the tests
# press are the design's (1080×1920) times 0.45. The server keeps the image of its screen in $work/Xvfb_screen0, a
# window dump that a test may read pixels from.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
export QT_QUICK_BACKEND=software
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 540x960x24 -nolisten tcp -fbdir "$work" &
read -r -t 10 -u "$fd" display
export DISPLAY=:$display
