/*
 * Draws one fixed page through whatever device context it is given, so that the output of
 * different targets can be compared. It paints the background first, then pens, hatches, fill
 * modes, curves, text, an alpha picture and a clipped fill, each in its own area. Context state
 * carries from one group to the next: a pen, brush, font or mode stays in force until a later call
 * replaces it, so moving a group can change how others look.
 */
#include "Platform/Gdi/tests/Scene.h"

#include <cstring>
#include <vector>

namespace kv::gdi::test {

void DrawScene(CDC& dc) {
  dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(250, 250, 240));
  // In opaque mode the gaps of styled pens and hatches would be filled with the background colour.
  dc.SetBkMode(TRANSPARENT);

  // Cosmetic pen styles.
  const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
  for (int i = 0; i < 5; ++i) {
    CPen pen(styles[i], 1, RGB(0, 0, 120));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(20, 20 + 10 * i);
    dc.LineTo(220, 20 + 10 * i);
    // The old pen goes back before this one is destroyed at the end of the pass.
    dc.SelectObject(old);
  }
  // Geometric pens: end caps and joins.
  const int caps[] = {PS_ENDCAP_FLAT, PS_ENDCAP_SQUARE, PS_ENDCAP_ROUND};
  const int joins[] = {PS_JOIN_MITER, PS_JOIN_BEVEL, PS_JOIN_ROUND};
  for (int i = 0; i < 3; ++i) {
    LOGBRUSH lb{BS_SOLID, RGB(0, 120, 0), 0};
    // Caps and joins are paired by index, giving three combinations, not nine. Width 9 makes their
    // shapes visible.
    CPen pen(PS_GEOMETRIC | PS_SOLID | caps[i] | joins[i], 9, &lb);
    CPen* old = dc.SelectObject(&pen);
    const POINT zig[] = {{250 + 60 * i, 70}, {270 + 60 * i, 25}, {290 + 60 * i, 70}};
    dc.Polyline(zig, 3);
    dc.SelectObject(old);
  }
  const DWORD dashes[] = {12, 4, 2, 4};
  LOGBRUSH lb{BS_SOLID, RGB(160, 0, 160), 0};
  CPen user(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 3, &lb, 4, dashes);
  dc.SelectObject(&user);
  dc.MoveTo(440, 30);
  dc.LineTo(620, 70);

  // Hatches.
  dc.SelectStockObject(BLACK_PEN);
  // The hatch constants run from 0 to 5 and double as the column number, so the last box spans x
  // 520 to 600.
  for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
    CBrush brush(hatch, RGB(200, 0, 0));
    CBrush* old = dc.SelectObject(&brush);
    dc.Rectangle(20 + 100 * hatch, 90, 100 + 100 * hatch, 150);
    dc.SelectObject(old);
  }

  // Fill modes.
  const POINT star[] = {{80, 170}, {115, 280}, {22, 212}, {138, 212}, {45, 280}};
  CBrush gold(RGB(230, 170, 0));
  dc.SelectObject(&gold);
  // The star's outline crosses itself. ALTERNATE leaves the inner pentagon empty, while WINDING
  // fills it in the copy 140 to the right.
  dc.SetPolyFillMode(ALTERNATE);
  dc.Polygon(star, 5);
  POINT moved[5];
  for (int i = 0; i < 5; ++i) moved[i] = POINT{star[i].x + 140, star[i].y};
  dc.SetPolyFillMode(WINDING);
  dc.Polygon(moved, 5);

  // Curves.
  CBrush sky(RGB(120, 180, 240));
  dc.SelectObject(&sky);
  dc.Ellipse(320, 170, 420, 240);
  // After the box come the start and end points, joined counterclockwise: from the right to the
  // top, the upper right quarter.
  dc.Pie(430, 170, 510, 250, 510, 210, 470, 170);
  dc.Chord(520, 170, 620, 250, 620, 230, 520, 190);
  dc.RoundRect(320, 250, 420, 290, 20, 20);
  dc.Arc(430, 250, 510, 290, 430, 270, 510, 270);

  // Text.
  LOGFONT lf{};
  lf.lfHeight = -22;
  std::strcpy(lf.lfFaceName, "Arial");
  CFont arial;
  arial.CreateFontIndirect(&lf);
  dc.SelectObject(&arial);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.SetTextAlign(TA_BASELINE | TA_CENTER);
  dc.TextOut(160, 330, "Centrado en la línea base");
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  dc.SelectObject(&red);
  // The red cross marks the text's reference point. LineTo leaves out its end pixel, so 150 to 171
  // covers 150 to 170, centred on 160.
  dc.MoveTo(150, 330);
  dc.LineTo(171, 330);
  dc.MoveTo(160, 320);
  dc.LineTo(160, 341);
  lf.lfHeight = -18;
  // Escapement is in tenths of a degree: 300 is 30 degrees counterclockwise.
  lf.lfEscapement = 300;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  std::strcpy(lf.lfFaceName, "Times New Roman");
  CFont rotated;
  rotated.CreateFontIndirect(&lf);
  dc.SelectObject(&rotated);
  dc.SetTextAlign(TA_LEFT | TA_BASELINE);
  dc.TextOut(330, 380, "Rotado 30°");
  // Clears the slant, weight and italics, which would otherwise pass to the next font.
  lf = LOGFONT{};
  lf.lfHeight = -15;
  lf.lfUnderline = 1;
  std::strcpy(lf.lfFaceName, "Courier New");
  CFont mono;
  mono.CreateFontIndirect(&lf);
  dc.SelectObject(&mono);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(RGB(255, 255, 160));
  dc.TextOut(20, 350, "Subrayado, fondo opaco");
  dc.SetBkMode(TRANSPARENT);
  CRect box(20, 380, 300, 460);
  CBrush frame(RGB(0, 0, 0));
  dc.FrameRect(&box, &frame);
  lf = LOGFONT{};
  lf.lfHeight = -14;
  std::strcpy(lf.lfFaceName, "Segoe UI");
  CFont ui;
  ui.CreateFontIndirect(&lf);
  dc.SelectObject(&ui);
  // Shrunk only after the frame is drawn, to keep the text 4 units inside it.
  box.DeflateRect(4, 4);
  dc.DrawText("Texto en varias líneas, partido por palabras dentro de su rectángulo y centrado.", &box,
              DT_WORDBREAK | DT_CENTER);

  // A picture with alpha, and clipping to an ellipse.
  std::vector<BYTE> pixels(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const BYTE alpha = BYTE(x * 4);
      BYTE* p = &pixels[std::size_t(y * 64 + x) * 4];
      // The product comes before the division, as y * 4 / 255 alone is 0 for every row. The result
      // never exceeds alpha: at x = y = 63 it is 249 against 252.
      p[0] = BYTE(alpha * y * 4 / 255);
      p[1] = 0;
      p[2] = alpha;
      p[3] = alpha;
    }
  dc.StretchPixels(540, 300, 80, 80, pixels.data(), 64, 64, true);
  CRgn clip;
  clip.CreateEllipticRgn(540, 390, 620, 470);
  dc.SelectClipRgn(&clip);
  CBrush cross(HS_DIAGCROSS, RGB(0, 100, 0));
  dc.FillRect(CRect(530, 380, 630, 480), &cross);
  dc.SelectClipRgn(nullptr);
}

}  // namespace kv::gdi::test
