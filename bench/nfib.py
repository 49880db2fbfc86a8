# nfib 30: the number of calls a naive doubly recursive Fibonacci makes.
import sys


def nfib(n):
    return 1 if n < 2 else nfib(n - 1) + nfib(n - 2) + 1


sys.exit(0 if nfib(30) == 2692537 else 1)
