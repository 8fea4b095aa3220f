"""Anti-aliased drawing on a supersampled canvas: polygons, ellipses, strokes and bitmap-font text."""
import math

SS = 4  # subpixels per pixel along each axis


class Pic:
    """A picture of w x h pixels, drawn at SS x SS subpixels each and averaged down.

    Colours are stored premultiplied with a coverage in 0..1, so shapes drawn on a
    transparent ground keep clean edges."""

    def __init__(self, w, h, bg=(255, 255, 255), opaque=True):
        self.w, self.h = w, h
        self.W, self.H = w * SS, h * SS
        n = self.W * self.H
        a = 1.0 if opaque else 0.0
        self.r = [bg[0] * a] * n
        self.g = [bg[1] * a] * n
        self.b = [bg[2] * a] * n
        self.a = [a] * n
        self.clip = (0, 0, self.W, self.H)

    # ---- clipping -------------------------------------------------------------------
    def set_clip(self, x0, y0, x1, y1):
        self.clip = (max(0, int(round(x0 * SS))), max(0, int(round(y0 * SS))),
                     min(self.W, int(round(x1 * SS))), min(self.H, int(round(y1 * SS))))

    def no_clip(self):
        self.clip = (0, 0, self.W, self.H)

    # ---- spans ------------------------------------------------------------------------
    def _span(self, row, x0, x1, col, op):
        cx0, cy0, cx1, cy1 = self.clip
        if row < cy0 or row >= cy1:
            return
        x0 = max(x0, cx0)
        x1 = min(x1, cx1)
        if x1 <= x0:
            return
        i0, i1 = row * self.W + x0, row * self.W + x1
        n = i1 - i0
        if op >= 1.0:
            self.r[i0:i1] = [float(col[0])] * n
            self.g[i0:i1] = [float(col[1])] * n
            self.b[i0:i1] = [float(col[2])] * n
            self.a[i0:i1] = [1.0] * n
            return
        k = 1.0 - op
        cr, cg, cb = col[0] * op, col[1] * op, col[2] * op
        r, g, b, a = self.r, self.g, self.b, self.a
        for i in range(i0, i1):
            r[i] = r[i] * k + cr
            g[i] = g[i] * k + cg
            b[i] = b[i] * k + cb
            a[i] = a[i] * k + op

    def erase_span(self, row, x0, x1):
        """Makes subpixels transparent again (for cut-outs in icons)."""
        x0, x1 = max(0, x0), min(self.W, x1)
        if 0 <= row < self.H and x1 > x0:
            i0, i1 = row * self.W + x0, row * self.W + x1
            z = [0.0] * (i1 - i0)
            self.r[i0:i1] = z
            self.g[i0:i1] = z
            self.b[i0:i1] = z
            self.a[i0:i1] = z

    # ---- shapes -----------------------------------------------------------------------
    def poly(self, pts, col, op=1.0, rings=None, erase=False):
        """Fills a polygon (or several rings, even-odd) given in pixel coordinates."""
        rings = rings if rings is not None else [pts]
        edges = []
        ymin, ymax = 1e9, -1e9
        for ring in rings:
            m = len(ring)
            for i in range(m):
                x0, y0 = ring[i][0] * SS, ring[i][1] * SS
                x1, y1 = ring[(i + 1) % m][0] * SS, ring[(i + 1) % m][1] * SS
                if y0 == y1:
                    continue
                edges.append((x0, y0, x1, y1))
                ymin = min(ymin, y0, y1)
                ymax = max(ymax, y0, y1)
        if not edges:
            return
        r0 = max(int(math.floor(ymin)), self.clip[1])
        r1 = min(int(math.ceil(ymax)), self.clip[3])
        for row in range(r0, r1):
            yc = row + 0.5
            xs = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for j in range(0, len(xs) - 1, 2):
                a = int(math.ceil(xs[j] - 0.5))
                b = int(math.ceil(xs[j + 1] - 0.5))
                if erase:
                    self.erase_span(row, a, b)
                else:
                    self._span(row, a, b, col, op)

    def rect(self, x0, y0, x1, y1, col, op=1.0):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], col, op)

    def vgradient(self, x0, y0, x1, y1, c0, c1):
        """A rectangle shading from c0 at the top to c1 at the bottom."""
        r0, r1 = int(y0 * SS), int(y1 * SS)
        for row in range(r0, r1):
            t = (row - r0) / max(1, r1 - r0 - 1)
            col = tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3))
            self._span(row, int(x0 * SS), int(x1 * SS), col, 1.0)

    def ellipse(self, cx, cy, rx, ry, col, op=1.0, angle=0.0, erase=False):
        self.poly(ellipse_pts(cx, cy, rx, ry, angle), col, op, erase=erase)

    def circle(self, cx, cy, r, col, op=1.0, erase=False):
        self.ellipse(cx, cy, r, r, col, op, erase=erase)

    def ring(self, cx, cy, r_out, r_in, col, op=1.0):
        self.poly(None, col, op, rings=[ellipse_pts(cx, cy, r_out, r_out),
                                         ellipse_pts(cx, cy, r_in, r_in)])

    def line(self, p0, p1, w, col, op=1.0, caps=True):
        """A straight stroke of width w with round ends."""
        (x0, y0), (x1, y1) = p0, p1
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy)
        if d > 1e-9:
            nx, ny = -dy / d * w / 2, dx / d * w / 2
            self.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                       (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], col, op)
        if caps and op >= 1.0:
            self.circle(x0, y0, w / 2, col)
            self.circle(x1, y1, w / 2, col)

    def polyline(self, pts, w, col):
        for i in range(len(pts) - 1):
            self.line(pts[i], pts[i + 1], w, col)

    def stroke(self, pts, w0, w1=None, col=(0, 0, 0), op=1.0):
        """A smooth stroke along pts whose width runs from w0 to w1 (a brush mark)."""
        if w1 is None:
            w1 = w0
        n = len(pts)
        if n < 2:
            return
        left, right = [], []
        for i in range(n):
            xa, ya = pts[max(0, i - 1)]
            xb, yb = pts[min(n - 1, i + 1)]
            dx, dy = xb - xa, yb - ya
            d = math.hypot(dx, dy) or 1.0
            t = i / (n - 1)
            hw = (w0 + (w1 - w0) * t) / 2
            nx, ny = -dy / d * hw, dx / d * hw
            left.append((pts[i][0] + nx, pts[i][1] + ny))
            right.append((pts[i][0] - nx, pts[i][1] - ny))
        self.poly(left + right[::-1], col, op)

    def leaf(self, x0, y0, x1, y1, width, col, op=1.0, bend=0.0):
        """A pointed leaf from (x0, y0) to (x1, y1): two arcs meeting at both tips."""
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d, dx / d
        pts_l, pts_r = [], []
        steps = 14
        for i in range(steps + 1):
            t = i / steps
            bx = x0 + dx * t + nx * bend * math.sin(math.pi * t)
            by = y0 + dy * t + ny * bend * math.sin(math.pi * t)
            hw = width / 2 * math.sin(math.pi * t) ** 0.8
            pts_l.append((bx + nx * hw, by + ny * hw))
            pts_r.append((bx - nx * hw, by - ny * hw))
        self.poly(pts_l + pts_r[::-1], col, op)

    # ---- bitmap font text ------------------------------------------------------------
    def glyph(self, x, y, bits, size, col, op=1.0):
        """Draws a font glyph (rows of 0/1) with each font pixel size x size pixels."""
        for j, rowbits in enumerate(bits):
            i = 0
            while i < len(rowbits):
                if rowbits[i]:
                    k = i
                    while k < len(rowbits) and rowbits[k]:
                        k += 1
                    self.rect(x + i * size, y + j * size, x + k * size, y + (j + 1) * size, col, op)
                    i = k
                else:
                    i += 1

    def brush_glyph(self, x, y, bits, size, col, weight=1.0):
        """Draws a glyph as joined round brush dots, so a scaled-up bitmap letter stays smooth."""
        h = len(bits)
        w = len(bits[0]) if h else 0
        on = lambda i, j: 0 <= j < h and 0 <= i < w and bits[j][i]
        rad = size * 0.5 * weight
        for j in range(h):
            for i in range(w):
                if not on(i, j):
                    continue
                cx, cy = x + (i + 0.5) * size, y + (j + 0.5) * size
                self.circle(cx, cy, rad, col)
                for di, dj in ((1, 0), (0, 1), (1, 1), (-1, 1)):
                    if on(i + di, j + dj):
                        if di and dj and (on(i + di, j) or on(i, j + dj)):
                            continue
                        self.line((cx, cy), (cx + di * size, cy + dj * size), rad * 2, col, caps=False)

    # ---- results ---------------------------------------------------------------------
    def pixels(self):
        """The averaged picture: rows top-down of (r, g, b, a) with a in 0..255."""
        out = []
        inv = 1.0 / (SS * SS)
        W = self.W
        for y in range(self.h):
            row = []
            for x in range(self.w):
                sr = sg = sb = sa = 0.0
                for j in range(SS):
                    base = (y * SS + j) * W + x * SS
                    sr += sum(self.r[base:base + SS])
                    sg += sum(self.g[base:base + SS])
                    sb += sum(self.b[base:base + SS])
                    sa += sum(self.a[base:base + SS])
                sa *= inv
                if sa <= 1e-6:
                    row.append((0, 0, 0, 0))
                    continue
                f = inv / sa
                row.append((clamp(sr * f), clamp(sg * f), clamp(sb * f), clamp(sa * 255)))
            out.append(row)
        return out


def clamp(v):
    v = int(round(v))
    return 0 if v < 0 else 255 if v > 255 else v


def ellipse_pts(cx, cy, rx, ry, angle=0.0, n=None):
    if n is None:
        n = max(16, int((rx + ry) * SS * 1.5))
    ca, sa = math.cos(angle), math.sin(angle)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        ex, ey = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + ex * ca - ey * sa, cy + ex * sa + ey * ca))
    return pts


def bezier(p0, p1, p2, p3=None, n=16):
    """Points along a quadratic (three points) or cubic (four points) Bezier curve."""
    pts = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        if p3 is None:
            x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
            y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
        else:
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
        pts.append((x, y))
    return pts


def arc_pts(cx, cy, rx, ry, a0, a1, n=20):
    """Points along an elliptic arc from angle a0 to a1 (radians, y downwards)."""
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def flower_pts(cx, cy, r, petals, notch=0.3, angle=0.0, n=None):
    """Outline of a flower of round petals: radius r varies with the petal angle."""
    n = n or max(30, petals * 12)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        k = abs(math.cos(petals * (t - angle) / 2))
        rr = r * (1 - notch + notch * k ** 0.5)
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    return pts


def mix(c0, c1, t):
    return tuple(int(round(c0[i] + (c1[i] - c0[i]) * t)) for i in range(3))
