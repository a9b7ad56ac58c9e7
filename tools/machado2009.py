#!/usr/bin/env python3
"""The colour vision simulation matrices of Machado, Oliveira and Fernandes (2009).

Source: G. M. Machado, M. M. Oliveira and L. A. F. Fernandes, "A Physiologically-based Model
for Simulation of Color Vision Deficiency", IEEE Transactions on Visualization and Computer
Graphics 15(6), 2009, pp. 1291-1298; the supplementary table of simulation matrices published
with it (http://www.inf.ufrgs.br/~oliveira/pubs_files/CVD_Simulation/CVD_Simulation.html):
for protanomaly, deuteranomaly and tritanomaly, one 3 x 3 matrix per severity from 0.0 to 1.0
in steps of 0.1, applied to linear RGB. A severity between two rows takes the linear
interpolation of the two nearest matrices, as the paper says; 1.0 is dichromacy.

The matrices below were typed in from the published table (from knowledge of it, not copied
from a file or any other program). Because a typing slip is easy to make and hard to see, the
script checks the transcription by routes of its own before it writes anything:
  1. every row sums to 1 within the table's six decimals: the model maps white (and every
     grey) onto itself, so a slip in any digit of a row shows here;
  2. severity 0.0 is the identity;
  3. the protanopia and deuteranopia matrices (severity 1.0) are singular: a dichromat has two
     kinds of cone, so the model collapses one direction of colour space (a whole confusion
     line) to a point;
  4. that collapsed direction is the one of known confusion pairs: #648C50 and #E00C59 give the
     same colour under deuteranopia, #648C50 and #FF674F under protanopia;
  5. neighbouring rows change smoothly: a slip in the first decimal would bend a curve by 0.1
     or more, where the real curves bend by 0.06 at most.

Writes src/colour/visionmatrices.cpp (the table the program uses) and
tests/colour/data/machado2009.tsv (the same table as text, which the tests compare the
program's simulation with). Python 3, standard library only:
    python3 tools/machado2009.py
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Severity 0.0 is the identity; rows 0.1 to 1.0 as published.
PROTAN = [
    [[0.856167, 0.182038, -0.038205], [0.029342, 0.955115, 0.015544], [-0.002880, -0.001563, 1.004443]],
    [[0.734766, 0.334872, -0.069637], [0.051840, 0.919198, 0.028963], [-0.004928, -0.004209, 1.009137]],
    [[0.630323, 0.465641, -0.095964], [0.069181, 0.890046, 0.040773], [-0.006308, -0.007724, 1.014032]],
    [[0.539009, 0.579343, -0.118352], [0.082546, 0.866121, 0.051332], [-0.007136, -0.011959, 1.019095]],
    [[0.458064, 0.679578, -0.137642], [0.092785, 0.846313, 0.060902], [-0.007494, -0.016807, 1.024301]],
    [[0.385450, 0.769005, -0.154455], [0.100526, 0.829802, 0.069673], [-0.007442, -0.022190, 1.029632]],
    [[0.319627, 0.849633, -0.169261], [0.106241, 0.815969, 0.077790], [-0.007025, -0.028051, 1.035076]],
    [[0.259411, 0.923008, -0.182420], [0.110296, 0.804340, 0.085364], [-0.006276, -0.034346, 1.040622]],
    [[0.203876, 0.990338, -0.194214], [0.112975, 0.794542, 0.092483], [-0.005222, -0.041043, 1.046265]],
    [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
]
DEUTAN = [
    [[0.866435, 0.177704, -0.044139], [0.049567, 0.939063, 0.011370], [-0.003453, 0.007233, 0.996220]],
    [[0.760729, 0.319078, -0.079807], [0.090568, 0.889315, 0.020117], [-0.006027, 0.013325, 0.992702]],
    [[0.675425, 0.433850, -0.109275], [0.125303, 0.847755, 0.026942], [-0.007950, 0.018572, 0.989378]],
    [[0.605511, 0.528560, -0.134071], [0.155318, 0.812366, 0.032316], [-0.009376, 0.023176, 0.986200]],
    [[0.547494, 0.607765, -0.155259], [0.181692, 0.781742, 0.036566], [-0.010410, 0.027275, 0.983136]],
    [[0.498864, 0.674741, -0.173604], [0.205199, 0.754872, 0.039929], [-0.011131, 0.030969, 0.980162]],
    [[0.457771, 0.731899, -0.189670], [0.226409, 0.731012, 0.042579], [-0.011595, 0.034333, 0.977261]],
    [[0.422823, 0.781057, -0.203881], [0.245752, 0.709602, 0.044646], [-0.011843, 0.037423, 0.974421]],
    [[0.392952, 0.823610, -0.216562], [0.263559, 0.690210, 0.046232], [-0.011910, 0.040281, 0.971630]],
    [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
]
TRITAN = [
    [[0.926670, 0.092514, -0.019184], [0.021191, 0.964503, 0.014306], [0.008437, 0.054813, 0.936750]],
    [[0.895720, 0.133330, -0.029050], [0.029997, 0.945400, 0.024603], [0.013027, 0.104707, 0.882266]],
    [[0.905871, 0.127791, -0.033662], [0.026856, 0.941251, 0.031893], [0.013410, 0.148296, 0.838294]],
    [[0.948035, 0.089490, -0.037526], [0.014364, 0.946792, 0.038844], [0.010853, 0.193991, 0.795156]],
    [[1.017277, 0.027029, -0.044306], [-0.006113, 0.958479, 0.047634], [0.006379, 0.248708, 0.744913]],
    [[1.104996, -0.046633, -0.058363], [-0.032137, 0.971635, 0.060503], [0.001336, 0.317922, 0.680742]],
    [[1.193214, -0.109812, -0.083402], [-0.058496, 0.979410, 0.079086], [-0.002346, 0.403492, 0.598854]],
    [[1.257728, -0.139648, -0.118081], [-0.078003, 0.975409, 0.102594], [-0.003316, 0.501214, 0.502102]],
    [[1.278864, -0.125333, -0.153531], [-0.084748, 0.957674, 0.127074], [-0.000989, 0.601151, 0.399838]],
    [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602], [0.004733, 0.691367, 0.303900]],
]
IDENTITY = [[1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]]
TABLES = [("protan", [IDENTITY] + PROTAN), ("deutan", [IDENTITY] + DEUTAN),
          ("tritan", [IDENTITY] + TRITAN)]


def determinant(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
            - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def linear(channel):
    c = channel / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def encoded(value):
    v = min(max(value, 0.0), 1.0)
    return round(255 * (12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055))


def simulate(matrix, code):
    rgb = [linear(int(code[i:i + 2], 16)) for i in (0, 2, 4)]
    return [encoded(sum(matrix[row][k] * rgb[k] for k in range(3))) for row in range(3)]


def check():
    problems = []
    for name, rows in TABLES:
        if len(rows) != 11:
            problems.append(f"{name}: {len(rows)} severities, 11 expected")
        if rows[0] != IDENTITY:
            problems.append(f"{name} 0.0 is not the identity")
        for step, matrix in enumerate(rows):
            for r, row in enumerate(matrix):
                if abs(sum(row) - 1.0) > 2.5e-6:
                    problems.append(f"{name} {step / 10:.1f} row {r}: sums to {sum(row):.6f}")
        for step in range(1, 10):
            for r in range(3):
                for c in range(3):
                    bend = rows[step - 1][r][c] - 2 * rows[step][r][c] + rows[step + 1][r][c]
                    if abs(bend) > 0.08:
                        problems.append(f"{name} {step / 10:.1f} [{r}][{c}] breaks the curve")
    for name, rows in TABLES[:2]:
        if abs(determinant(rows[10])) > 1e-5:
            problems.append(f"{name}opia is not singular: det {determinant(rows[10]):.2e}")
    pairs = [("deutan", DEUTAN[9], "648C50", "E00C59"), ("protan", PROTAN[9], "648C50", "FF674F")]
    for name, matrix, first, second in pairs:
        a, b = simulate(matrix, first), simulate(matrix, second)
        if max(abs(x - y) for x, y in zip(a, b)) > 1:
            problems.append(f"{name}opia: #{first} -> {a} but #{second} -> {b}")
    return problems


def cpp_matrix(m):
    return "{{" + ", ".join("{" + ", ".join(f"{v:.6f}" for v in row) + "}" for row in m) + "}}"


def write_cpp(path):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("// Written by tools/machado2009.py: the simulation matrices of Machado, Oliveira and\n"
                  "// Fernandes (2009), severity 0.0 to 1.0 in steps of 0.1, for linear RGB. Do not edit:\n"
                  "// change the script and run it again.\n"
                  "// clang-format off\n"
                  "#include \"colour/visionmatrices.h\"\n\nnamespace chromwick {\n")
        for name, rows in TABLES:
            out.write(f"\nconst std::array<VisionMatrix, kSeveritySteps + 1> k{name.capitalize()}Matrices{{{{\n")
            for step, matrix in enumerate(rows):
                out.write(f"    {cpp_matrix(matrix)}, // {step / 10:.1f}\n")
            out.write("}};\n")
        out.write("\n} // namespace chromwick\n")


def write_tsv(path):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Machado, Oliveira and Fernandes (2009), the published simulation matrices;\n"
                  "# written by tools/machado2009.py. kind, severity, then the nine entries row by row.\n")
        for name, rows in TABLES:
            for step, matrix in enumerate(rows):
                values = "\t".join(f"{v:.6f}" for row in matrix for v in row)
                out.write(f"{name}\t{step / 10:.1f}\t{values}\n")


def main():
    problems = check()
    if problems:
        print("The transcription fails its checks:", *problems, sep="\n  ", file=sys.stderr)
        return 1
    write_cpp(os.path.join(ROOT, "src", "colour", "visionmatrices.cpp"))
    os.makedirs(os.path.join(ROOT, "tests", "colour", "data"), exist_ok=True)
    write_tsv(os.path.join(ROOT, "tests", "colour", "data", "machado2009.tsv"))
    print("checks passed; wrote src/colour/visionmatrices.cpp and tests/colour/data/machado2009.tsv")
    return 0


if __name__ == "__main__":
    sys.exit(main())
