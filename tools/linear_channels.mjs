// Writes tests/colour/data/linear-channels.txt: for each 8-bit sRGB channel value c (0-255),
// floor(2^60 * linear(c)) computed exactly with integers (BigInt), where linear(c) is the WCAG
// 2.2 linearisation: c/255/12.92 up to 10, ((c/255 + 0.055) / 1.055)^2.4 above.
//
// Exact: below the knee linear(c) = 5c / 16473; above it linear(c) = x^(12/5) with
// x = (1000c + 14025) / 269025, so floor(2^60 * x^(12/5)) is the integer fifth root of
// floor(2^300 * N^12 / D^12). No floating point is involved.
//
// Usage: node tools/linear_channels.mjs > tests/colour/data/linear-channels.txt
const S = 60n;

function fifthRoot(n) {
    if (n < 2n) return n;
    // Newton's method from above, on integers.
    let x = 1n << (BigInt(n.toString(2).length) / 5n + 1n);
    for (;;) {
        const next = (4n * x + n / (x ** 4n)) / 5n;
        if (next >= x) break;
        x = next;
    }
    while (x ** 5n > n) x -= 1n;
    while ((x + 1n) ** 5n <= n) x += 1n;
    return x;
}

function scaledFloor(c) {
    const big = BigInt(c);
    if (c <= 10) return ((1n << S) * 5n * big) / 16473n;
    const n = 1000n * big + 14025n;
    const d = 269025n;
    return fifthRoot(((1n << (5n * S)) * n ** 12n) / d ** 12n);
}

function exact(c) {
    // Only 0 and 255 have a linear value that 2^-60 steps hold exactly.
    return c === 0 || c === 255;
}

console.log('# c floor(2^60 * linear(c)) exact: made by tools/linear_channels.mjs');
for (let c = 0; c <= 255; ++c)
    console.log(`${c} ${scaledFloor(c)} ${exact(c) ? 1 : 0}`);
