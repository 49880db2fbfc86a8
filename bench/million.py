# A list of ten million cells built by Church numerals and walked: the bits
# 1, 0, 1 and then ten million zeros before the last one, as nested pairs;
# the value's low eight bits, 5, are the exit status.
import sys


def ten(f):
    return lambda x: f(f(f(f(f(f(f(f(f(f(x))))))))))


def thousand(f):
    return ten(ten(ten(f)))


cells = (True, (False, (True, ten(thousand(thousand(lambda rest: (False, rest))))((True, None)))))
acc, weight = 0, 1
while cells is not None:
    bit, cells = cells
    if bit and weight < 256:
        acc += weight
    if weight < 256:
        weight *= 2
sys.exit(acc % 256)
