// The desktop program. Filled in by the windows layer.
int main() { return 0; }
