#!/usr/bin/env python3
"""Writes assets/layout/Diamond_Chart.svg, the diamond chart's board: 90 text cells t_<id>
and 81 marks m_<code> at the places the board geometry gives them.

Cell (R, C), R and C from 1 to 10, has id (R - 1) * 10 + C and code str(R) + letter(C). It lies
on diamond row k = C - R + 10 (1 top to 19 bottom); across, its centre follows R + C, so every
sum or difference cell sits between the two cells it combines. The middle row (k = 10) is not
drawn. Run:  python3 scripts/diamond_chart_svg.py
"""
import os

W, H = 600, 1000
HX = 31          # half the distance between two neighbours of one row
PITCH = 50       # between two rows of one half
APART = 62       # between the last difference row and the letters, and values and first sums
BAND = 70        # between the letter row and the value row
R_CELL = 27      # radius of a cell
TOP = 40


def row_y(k):
    if k <= 8:
        return TOP + (k - 1) * PITCH
    y8 = TOP + 7 * PITCH
    if k == 9:
        return y8 + APART
    y11 = y8 + APART + BAND
    if k == 11:
        return y11
    return y11 + APART + (k - 12) * PITCH


def centre(r, c):
    return W / 2 + (r + c - 11) * HX, row_y(c - r + 10)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "layout", "Diamond_Chart.svg")
    y9, y11 = row_y(9), row_y(11)
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
         "  <!-- The diamond chart: nine letters of the birth name with their values across the",
         "       middle, sums of neighbours downwards and differences upwards, each half ending in",
         "       one cell. Every number cell has a round mark m_<code> behind its text t_<id>: drawn",
         "       here in the highlight look (navy ring, gold face) that the four cells of the age",
         "       keep; the chart tints every other mark with its number's colour (pale face, solid",
         "       ring), so dark figures read on every colour. The letter and value rows sit apart",
         "       on their own band. Written by scripts/diamond_chart_svg.py. -->",
         f'  <rect id="paper" x="0" y="0" width="{W}" height="{H}" rx="12" fill="#ffffff"/>',
         f'  <rect x="8" y="{y9 - 36}" width="{W - 16}" height="{y11 - y9 + 72}" rx="12" '
         'fill="#f1edfc" stroke="#e4def5" stroke-width="1"/>',
         f'  <line x1="40" y1="{(y9 + y11) / 2}" x2="{W - 40}" y2="{(y9 + y11) / 2}" '
         'stroke="#c6bbf2" stroke-width="1" stroke-dasharray="4 6"/>']
    cells, marks, texts = [], [], []
    for r in range(1, 11):
        for c in range(1, 11):
            k = c - r + 10
            if k == 10:
                continue
            x, y = centre(r, c)
            cid = (r - 1) * 10 + c
            code = f"{r}{'abcdefghij'[c - 1]}"
            if k == 9:
                cells.append(f'  <circle cx="{x:g}" cy="{y:g}" r="{R_CELL}" fill="#ffffff" '
                             'stroke="#9e91d9" stroke-width="1.5"/>')
                texts.append(f'  <text id="t_{cid}" x="{x:g}" y="{y + 9:g}" font-family="DejaVu Serif" '
                             'font-weight="bold" font-size="26" fill="#5a4fa2" text-anchor="middle" '
                             f'data-width="{2 * R_CELL}" data-height="34" data-html="true"></text>')
                continue
            cells.append(f'  <circle cx="{x:g}" cy="{y:g}" r="{R_CELL}" fill="#ffffff" '
                         'stroke="#e4def5" stroke-width="1.5"/>')
            marks.append(f'  <g id="m_{code}">'
                         f'<circle cx="{x:g}" cy="{y:g}" r="{R_CELL - 2}" fill="#ffc629" fill-opacity="0.5"/>'
                         f'<circle cx="{x:g}" cy="{y:g}" r="{R_CELL - 2}" fill="none" stroke="#1f1a3a" stroke-width="5"/>'
                         '</g>')
            texts.append(f'  <text id="t_{cid}" x="{x:g}" y="{y + 9:g}" font-family="DejaVu Serif" '
                         'font-weight="bold" font-size="25" fill="#1f1a3a" text-anchor="middle" '
                         f'data-width="{2 * R_CELL}" data-height="34" data-html="true"></text>')
    s += cells + marks + texts + ["</svg>"]
    with open(out, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(s) + "\n")


if __name__ == "__main__":
    main()
