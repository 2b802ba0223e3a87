// The tasks of a series' code as the core makes them, as JSON: for the end-to-end tests of
// practice, which solve them through the user's own actions, and for the comparison of the
// browser's tasks with the tasks of a native build.
//
// usage: seriestasks CODE
// Prints {"code": "XXXX-XXX", "tasks": [{"kind": 0, "level": 1, "figure": [[x, y], ...],
// "shift": [x, y]}, ...]} with the kinds numbered as TaskKind (0 Bild zeichnen, 1 Verschiebung
// finden, 2 Koordinaten berechnen, 3 Urbild finden) and every place in half units. A refused
// code prints its message and exits with 1.
#include <iostream>
#include <ostream>

#include "core/practice/practicetask.h"
#include "core/practice/seriescode.h"

namespace {

void writePair(std::ostream& out, vs::GridPoint p) {
    out << '[' << p.x << ", " << p.y << ']';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: seriestasks CODE\n";
        return 2;
    }
    const vs::SeriesCodeReading reading = vs::readSeriesCode(argv[1]);
    if (!reading.settings) {
        std::cerr << reading.message << '\n';
        return 1;
    }
    std::cout << "{\"code\": \"" << vs::writeSeriesCode(*reading.settings) << "\", \"tasks\": [";
    const char* between = "";
    for (const vs::PracticeTask& task : vs::generateSeries(*reading.settings)) {
        std::cout << between << "\n  {\"kind\": " << static_cast<int>(task.kind)
                  << ", \"level\": " << task.level << ", \"figure\": [";
        const char* comma = "";
        for (const vs::GridPoint p : task.figure) {
            std::cout << comma;
            writePair(std::cout, p);
            comma = ", ";
        }
        std::cout << "], \"shift\": ";
        writePair(std::cout, task.shift);
        std::cout << "}";
        between = ",";
    }
    std::cout << "\n]}\n";
    return 0;
}
