#!/usr/bin/env python3
# The expected values of tests/outlook/match_model_test.cpp, worked out
# independently of the code: Newton's method on the whole weighted
# log-likelihood in log-parameters (the code iterates block by block), and
# odds summed over 0..39 goals a side. Plain Python, no packages:
#   python3 tests/outlook/match_model_expected.py
import math

def solve(A, b):
    n = len(b); M = [row[:] + [b[i]] for i, row in enumerate(A)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(M[r][c])); M[c], M[p] = M[p], M[c]
        for r in range(n):
            if r != c:
                f = M[r][c] / M[c][c]
                for k in range(c, n + 1): M[r][k] -= f * M[c][k]
    return [M[i][n] / M[i][i] for i in range(n)]

def fit(n, games, L, prior=None, PG=0, PF=1, decay=0, K=0, pmh=1.5, pma=1.1):
    # games: (home, away, hg, ag, matchday)
    last = max([g[4] for g in games], default=0)
    # last season's means as K games (with a prior), the defaults as one
    k = K if prior else 0.0
    N = len(games)
    mh = (sum(g[2] for g in games) + k * pmh + 1.5) / (N + k + 1)
    ma = (sum(g[3] for g in games) + k * pma + 1.1) / (N + k + 1)
    avg = math.sqrt(ma)
    played = [0] * n
    for g in games: played[g[0]] += 1; played[g[1]] += 1
    # terms: (goals G, exposure W, index list, log constant)
    # params: a_i = 0..n-1, d_i = n..2n-1, h = 2n
    T = []
    for (h, a, x, y, m) in games:
        w = math.exp(-decay * (last - m))
        T.append((w * x, w, [h, n + a, 2 * n], 0.0))
        T.append((w * y, w, [a, n + h], 0.0))
    for i in range(n):
        ca, cd = (prior[i] if prior else (1.0, 1.0))
        p = PG / (1 + played[i] / PF) if prior else 0.0
        W = L + p
        T.append(((L + p * ca) * mh, W, [i, 2 * n], math.log(avg)))      # scores at home
        T.append(((L + p * cd) * ma, W, [n + i], math.log(avg)))         # concedes at home
        T.append(((L + p * ca) * ma, W, [i], math.log(avg)))             # scores away
        T.append(((L + p * cd) * mh, W, [n + i, 2 * n], math.log(avg)))  # concedes away
    th = [math.log(avg)] * (2 * n) + [math.log(mh / ma)]
    for it in range(100):
        g = [0.0] * (2 * n + 1); Hm = [[0.0] * (2 * n + 1) for _ in range(2 * n + 1)]
        for (G, W, idx, c) in T:
            mu = W * math.exp(c + sum(th[j] for j in idx))
            for j in idx:
                g[j] += G - mu
                for l in idx: Hm[j][l] += mu
        step = solve(Hm, g)
        th = [t + s for t, s in zip(th, step)]
        if max(abs(s) for s in step) < 1e-14: break
    A = [math.exp(t) for t in th[:n]]; D = [math.exp(t) for t in th[n:2 * n]]; H = math.exp(th[2 * n])
    return A, D, H, mh, ma

def pois(k, m): return math.exp(-m) * m ** k / math.factorial(k)

def forecast(l, m):
    P = [[pois(i, l) * pois(j, m) for j in range(40)] for i in range(40)]
    hw = sum(P[i][j] for i in range(40) for j in range(40) if i > j)
    dr = sum(P[i][i] for i in range(40))
    aw = sum(P[i][j] for i in range(40) for j in range(40) if i < j)
    best = max(((P[i][j], -(i + j), -i, i, j) for i in range(21) for j in range(21)))
    return hw, dr, aw, best[3], best[4]

games = [(0, 1, 2, 1, 1), (2, 3, 0, 0, 1), (1, 2, 1, 3, 2), (3, 0, 1, 1, 2), (0, 2, 3, 0, 3), (1, 3, 2, 2, 3)]
remaining = [(2, 0), (3, 1)]
cases = {
  'no prior': dict(L=2.0),
  'prior, fading, decay': dict(L=2.0, prior=[(1.2, 0.8), (0.9, 1.1), (1.0, 1.0), (0.85, 1.15)], PG=4, PF=3, decay=0.1, K=10, pmh=1.4, pma=1.1),
}
for name, kw in cases.items():
    A, D, H, mh, ma = fit(4, games, **kw)
    print(name)
    print('  A', ['%.12f' % v for v in A]); print('  D', ['%.12f' % v for v in D]); print('  H %.12f  mh %.12f ma %.12f' % (H, mh, ma))
    for (h, a) in remaining:
        l, m = A[h] * D[a] * H, A[a] * D[h]
        print('  %d-%d means %.12f %.12f' % (h, a, l, m), 'odds %.12f %.12f %.12f likely %d-%d' % forecast(l, m))
for (l, m) in [(1.3, 0.9), (2.5, 0.4), (0.0, 1.2), (1.0, 2.0)]:
    print('means %.1f %.1f' % (l, m), 'odds %.12f %.12f %.12f likely %d-%d' % forecast(l, m))
