import Pelko

Startup {
}
