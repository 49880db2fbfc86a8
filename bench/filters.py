# A lazy list filtered many times: the numbers 1, 2, 3, ... through 32
# filters (a chain of generators), filter k dropping the numbers that leave
# k over when divided by k + 32; the sum of what is left up to 50000 is
# 732846912 (29553 numbers).
import itertools
import sys


def keep(pred, numbers):
    return (x for x in numbers if pred(x))


def unlike(k, m):
    return lambda x: x % (k + m) != k


def stages(m, numbers):
    for k in range(1, m + 1):
        numbers = keep(unlike(k, m), numbers)
    return numbers


total = sum(itertools.takewhile(lambda x: x <= 50000, stages(32, itertools.count(1))))
sys.exit(0 if total == 732846912 else 1)
