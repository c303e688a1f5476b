// corvane-tool: shows, dumps and converts settings files from the command line.
#include <cstdio>

int main() {
    std::puts("corvane-tool: no command yet");
    return 0;
}
