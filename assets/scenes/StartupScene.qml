import Pelko

Startup {
    DarkModeSwitcher {
    }
}
