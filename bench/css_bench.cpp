// Reading + conversion + writing of CSS colours, per colour, for each form: an sRGB code written
// in the form (conversion and text) and read back into its code (parsing, conversion, the sRGB
// fit), as copying a colour out and pasting it back does. The floor is bare linear algebra: per
// colour, as many 3×3 matrix products on doubles as the form's way there and back multiplies
// (sRGB → XYZ → LMS → OKLab and back for oklab and oklch: six; Lab, LCH and Display P3: four;
// the sRGB forms none, for which one product is the floor). Figure and floor runs alternate over
// the same colours; medians of them. With --cube it also times the whole 24-bit cube through
// every form on two threads, as the round-trip test does it (goal: under 60 s in all).
//   css_bench [runs] [--cube]     default 9 runs of 200,000 colours
#include "benchsupport.h"
#include "colour/cssread.h"
#include "colour/csswrite.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace chromwick;

namespace {

constexpr unsigned kColours = 200000;
// Steps through the cube so that every run sees spread colours, not one corner.
constexpr unsigned kStride = 83; // coprime with 2^24

using Matrix = std::array<std::array<double, 3>, 3>;
// sRGB to XYZ and back: the products a conversion does, with values that stay bounded.
constexpr Matrix kForward{{{0.4123908, 0.3575843, 0.1804808},
                           {0.2126390, 0.7151687, 0.0721923},
                           {0.0193308, 0.1191948, 0.9505322}}};
constexpr Matrix kBackward{{{3.2409699, -1.5373832, -0.4986108},
                            {-0.9692436, 1.8759675, 0.0415551},
                            {0.0556301, -0.2039770, 1.0569715}}};

int matrixProductsOf(CssForm form) {
    switch (form) {
    case CssForm::Oklab:
    case CssForm::Oklch:
        return 6;
    case CssForm::Lab:
    case CssForm::Lch:
    case CssForm::DisplayP3:
        return 4;
    default:
        return 1;
    }
}

unsigned strided(unsigned index) {
    return (index * kStride) & 0xFFFFFFu;
}
unsigned whole(unsigned index) {
    return index;
}

// Written and read back; the count of colours that came back as their code, so nothing is
// optimised away and a fault shows.
unsigned roundTrips(CssForm form, unsigned from, unsigned to, unsigned (*colourOf)(unsigned)) {
    char text[kCssTextCapacity];
    char16_t wide[kCssTextCapacity];
    unsigned same = 0;
    for (unsigned i = from; i < to; ++i) {
        const unsigned rgb = colourOf(i);
        const ColorValue code = makeColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
        const int length = writeCssForm(cssColourOf(code), form, text);
        std::copy(text, text + length, wide);
        const CssReading back = readCssColour(QStringView(wide, length));
        same += back.colour && colourValueOfSrgb(fitIntoSrgb(*back.colour).rgb) == code;
    }
    return same;
}

// The floor: `products` matrix products per colour, each on the last one's result.
double matrixFloor(int products) {
    double sum = 0;
    for (unsigned i = 0; i < kColours; ++i) {
        const unsigned rgb = strided(i);
        std::array<double, 3> v{(rgb >> 16) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                                (rgb & 0xFF) / 255.0};
        for (int p = 0; p < products; ++p) {
            const Matrix& m = p % 2 ? kBackward : kForward;
            v = {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
                 m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
                 m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
        }
        sum += v[0] + v[1] + v[2];
    }
    return sum;
}

void benchForms(int runs) {
    std::printf("Per colour, written in the form and read back (%u colours a run, %d runs):\n",
                kColours, runs);
    volatile double sink = 0;
    for (CssForm form : kCssForms) {
        const int products = matrixProductsOf(form);
        std::vector<double> figure, floor;
        unsigned same = 0;
        for (int run = 0; run < runs; ++run) {
            figure.push_back(
                bench::millisecondsOf([&] { same = roundTrips(form, 0, kColours, strided); }));
            floor.push_back(bench::millisecondsOf([&] { sink = sink + matrixFloor(products); }));
        }
        if (same != kColours)
            qFatal("%s: %u of %u colours did not come back", qPrintable(cssFormName(form)),
                   kColours - same, kColours);
        const QByteArray what = QStringLiteral("%1 (floor: %2 matrix product%3)")
                                    .arg(cssFormName(form))
                                    .arg(products)
                                    .arg(products == 1 ? "" : "s")
                                    .toUtf8();
        const double perColour = 1e6 / kColours; // ms per run -> ns per colour
        bench::printRatio(what.constData(), bench::median(figure) * perColour,
                          bench::median(floor) * perColour, "ns",
                          form == CssForm::Oklch ? 3.0 : 0.0);
    }
}

void benchCube() {
    constexpr unsigned kThreads = 2;
    constexpr unsigned kCube = 1u << 24;
    std::atomic<unsigned> same{0};
    const double ms = bench::millisecondsOf([&] {
        for (CssForm form : kCssForms) {
            std::vector<std::thread> workers;
            for (unsigned t = 0; t < kThreads; ++t)
                workers.emplace_back([&, form, t] {
                    same +=
                        roundTrips(form, kCube / kThreads * t, kCube / kThreads * (t + 1), whole);
                });
            for (std::thread& worker : workers)
                worker.join();
        }
    });
    std::printf("Whole cube, %zu forms, %u threads: %.1f s (goal < 60 s), %u of %u came back\n",
                kCssForms.size(), kThreads, ms / 1000, same.load(),
                unsigned(kCssForms.size()) * kCube);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 9;
    bool cube = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--cube")
            cube = true;
        else
            runs = std::max(argument.toInt(), 1);
    }
    benchForms(runs);
    if (cube)
        benchCube();
    return 0;
}
