# The lazy sieve: each prime removes its multiples from the rest of a
# lazily built list (a chain of generators); the 2001st prime is 17393.
import itertools
import sys

sys.setrecursionlimit(100000)


def sieve(numbers):
    while True:
        p = next(numbers)
        yield p
        numbers = (lambda p, rest: (x for x in rest if x % p != 0))(p, numbers)


primes = sieve(itertools.count(2))
sys.exit(0 if next(itertools.islice(primes, 2000, None)) == 17393 else 1)
