// Reads a figure file ("file") or link ("link") from standard input and writes the figure it
// holds to standard output, as a file (readable layout) and then as a link, one per line group;
// a refused figure gives its message on standard error and exit status 1. For checking the
// format against other programs' JSON and base64 (figure_outside_check).
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/figure/figurefile.h"
#include "core/figure/figurelink.h"

int main(int argc, char** argv) {
    if (argc != 2 || (std::string_view(argv[1]) != "file" && std::string_view(argv[1]) != "link")) {
        std::cerr << "usage: figure_probe file|link < input\n";
        return 2;
    }
    const std::string input{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    const vs::FigureReading reading =
        std::string_view(argv[1]) == "file" ? vs::readFigure(input) : vs::readFigureLink(input);
    if (!reading.ok()) {
        std::cerr << reading.message() << "\n";
        return 1;
    }
    std::cout << vs::writeFigure(*reading.figure()) << vs::figureLink(*reading.figure()) << "\n";
    return 0;
}
