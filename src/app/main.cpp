#include <cstdio>
int main() { std::puts("Dead Hills"); return 0; }
