// A program made of every object of the game's core library and nothing else: no platform
// and no SDL. That it links at all shows that the core needs nothing of SDL; running it
// shows that it loads without SDL's shared libraries.
int main() { return 0; }
